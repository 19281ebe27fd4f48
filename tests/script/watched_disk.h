#pragma once
// The real disk, watched step by step: tests record the order of a save's
// steps, make any one fail, act between two of them (as the game rewriting
// its configuration would), or fill the disk up.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/file_system.h"

namespace tavrimo::test {

enum class Step {
    Read,    // the file to update, read with its stamp
    Stamp,   // its stamp looked at again
    Create,  // a new file created
    Write,
    TakeOwner,
    TakePermissions,
    Flush,
    RenameOver,
    FlushDirectory,
    Discard,
};

struct StepTaken {
    Step step;
    std::filesystem::path file;  // the new file, or the file read or looked at
    friend bool operator==(const StepTaken&, const StepTaken&) = default;
};

class WatchedDisk : public FileSystem {
public:
    // Runs before each step; false makes the step fail without being done.
    std::function<bool(Step, const std::filesystem::path&)> beforeStep;
    // Bytes that still fit on the disk: a write beyond them writes what fits and fails.
    mutable std::optional<std::size_t> spaceLeft;
    // How a create refused by beforeStep fails.
    CreateStatus refusedCreate = CreateStatus::Failed;
    // Instead of the save's own wait for another save to end.
    std::chrono::milliseconds lockWait{300};
    mutable std::vector<StepTaken> steps;

    std::optional<std::string> ReadAll(const std::filesystem::path& path) const override { return disk_.ReadAll(path); }
    std::optional<StampedBytes> ReadStamped(const std::filesystem::path& path) const override
    {
        if (!Take(Step::Read, path))
            return std::nullopt;
        return disk_.ReadStamped(path);
    }
    std::optional<FileStamp> Stamp(const std::filesystem::path& path) const override
    {
        if (!Take(Step::Stamp, path))
            return std::nullopt;
        return disk_.Stamp(path);
    }
    bool Exists(const std::filesystem::path& path) const override { return disk_.Exists(path); }
    bool IsWritableFile(const std::filesystem::path& path) const override { return disk_.IsWritableFile(path); }
    std::filesystem::path ResolveLinks(const std::filesystem::path& path) const override
    {
        return disk_.ResolveLinks(path);
    }
    bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) const override
    {
        return disk_.SameFile(a, b);
    }
    Writers OpenForWriting(const std::filesystem::path& path) const override { return disk_.OpenForWriting(path); }
    void RemoveLeftovers(const std::filesystem::path& directory,
                         const std::function<bool(const std::filesystem::path&)>& isLeftover) const override
    {
        disk_.RemoveLeftovers(directory, isLeftover);
    }
    CreatedFile CreateNew(const std::filesystem::path& path, const std::filesystem::path& target) const override
    {
        if (!Take(Step::Create, path))
            return {refusedCreate, nullptr};
        return Watch(disk_.CreateNew(path, target), path);
    }
    CreatedFile CreateLocked(const std::filesystem::path& path, const std::filesystem::path& target,
                             std::chrono::milliseconds) const override
    {
        if (!Take(Step::Create, path))
            return {refusedCreate, nullptr};
        return Watch(disk_.CreateLocked(path, target, lockWait), path);
    }

private:
    class WatchedFile final : public NewFile {
    public:
        WatchedFile(const WatchedDisk& disk, std::unique_ptr<NewFile> file, std::filesystem::path path)
            : disk_(disk), file_(std::move(file)), path_(std::move(path))
        {}
        bool Write(std::string_view bytes) override
        {
            if (!disk_.Take(Step::Write, path_))
                return false;
            if (!disk_.spaceLeft)
                return file_->Write(bytes);
            const std::size_t fits = std::min(*disk_.spaceLeft, bytes.size());
            *disk_.spaceLeft -= fits;
            full_ = fits < bytes.size();
            return file_->Write(bytes.substr(0, fits)) && !full_;
        }
        bool DiskFull() const override { return full_ || file_->DiskFull(); }
        bool TakeOwner(const std::filesystem::path& target) override
        {
            return disk_.Take(Step::TakeOwner, path_) && file_->TakeOwner(target);
        }
        bool TakePermissions(const std::filesystem::path& target) override
        {
            return disk_.Take(Step::TakePermissions, path_) && file_->TakePermissions(target);
        }
        bool Flush() override { return disk_.Take(Step::Flush, path_) && file_->Flush(); }
        bool RenameOver(const std::filesystem::path& target) override
        {
            return disk_.Take(Step::RenameOver, path_) && file_->RenameOver(target);
        }
        void FlushDirectory() override
        {
            if (disk_.Take(Step::FlushDirectory, path_))
                file_->FlushDirectory();
        }
        void Discard() override
        {
            if (disk_.Take(Step::Discard, path_))
                file_->Discard();
        }

    private:
        const WatchedDisk& disk_;
        std::unique_ptr<NewFile> file_;
        std::filesystem::path path_;
        bool full_ = false;
    };

    bool Take(Step step, const std::filesystem::path& path) const
    {
        steps.push_back({step, path});
        return !beforeStep || beforeStep(step, path);
    }

    CreatedFile Watch(CreatedFile created, const std::filesystem::path& path) const
    {
        if (created.file)
            created.file = std::make_unique<WatchedFile>(*this, std::move(created.file), path);
        return created;
    }

    const FileSystem& disk_ = RealFileSystem();
};

}  // namespace tavrimo::test
