#pragma once
// Shared by the fuzz targets: a check that stops the run loudly (libFuzzer
// and the corpus replay both treat an abort as a finding), the editor as the
// script reader sees it, and a file system in memory that fails on demand.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "model/frame_list.h"
#include "script/file_system.h"
#include "script/script_reader.h"

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                         \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace tavrimo::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return size == 0 ? std::string_view{} : std::string_view(reinterpret_cast<const char*>(data), size);
}

// What opening a script does to the editor: the name box takes each coded
// name, and adding a frame stores the box's content as a name document.
class EditorStandIn final : public ScriptSink {
public:
    bool ShowCodedName(std::string_view codedName) override
    {
        auto shown = ColouredTextFromCodedName(codedName);
        if (!shown)
            return false;
        name_ = std::move(*shown);
        return true;
    }
    void SetDelayText(std::string_view delayText) override { delay_ = delayText; }
    bool AddFrame() override { return frames_.add({WriteNameDocument(name_.text, name_.currentColour), delay_}); }

    const FrameList& frames() const { return frames_; }

private:
    ShownCodedName name_;
    std::string delay_;
    FrameList frames_;
};

// Files in memory. One operation can be made to fail: the `failAt`-th call
// (counting from 1) of the chosen kind, a Write writing half its bytes first
// as a disk that fills up would.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Operation { None, Write, IsWritableFile, TakePermissions, Rename, Flush, TakeOwner, Create };

    void Fail(Operation operation, int failAt)
    {
        failing_ = operation;
        failAt_ = failAt;
    }

    // The interface is const: a real file system's state lies outside the object.
    mutable std::map<std::filesystem::path, std::string> files;

    std::optional<std::string> ReadAll(const std::filesystem::path& path) const override
    {
        auto it = files.find(path);
        if (it == files.end())
            return std::nullopt;
        return it->second;
    }
    std::optional<StampedBytes> ReadStamped(const std::filesystem::path& path) const override
    {
        auto bytes = ReadAll(path);
        if (!bytes)
            return std::nullopt;
        return StampedBytes{std::move(*bytes), *Stamp(path)};
    }
    std::optional<FileStamp> Stamp(const std::filesystem::path& path) const override
    {
        auto it = files.find(path);
        if (it == files.end())
            return std::nullopt;
        return FileStamp{0, 0, it->second.size(), 0};
    }
    bool Exists(const std::filesystem::path& path) const override { return files.count(path) != 0; }
    bool IsWritableFile(const std::filesystem::path& path) const override
    {
        return files.count(path) != 0 && !Failing(Operation::IsWritableFile);
    }
    std::filesystem::path ResolveLinks(const std::filesystem::path& path) const override { return path; }
    CreatedFile CreateNew(const std::filesystem::path& path, const std::filesystem::path&) const override
    {
        if (files.count(path) != 0)
            return {CreateStatus::Exists, nullptr};
        if (Failing(Operation::Create))
            return {CreateStatus::Failed, nullptr};
        files[path];
        return {CreateStatus::Created, std::make_unique<File>(*this, path)};
    }
    CreatedFile CreateLocked(const std::filesystem::path& path, const std::filesystem::path& target,
                             std::chrono::milliseconds) const override
    {
        files.erase(path);
        return CreateNew(path, target);
    }

private:
    class File final : public NewFile {
    public:
        File(const MemoryFileSystem& disk, std::filesystem::path path) : disk_(disk), path_(std::move(path)) {}
        bool Write(std::string_view bytes) override
        {
            if (disk_.Failing(Operation::Write)) {
                disk_.files[path_] += bytes.substr(0, bytes.size() / 2);
                return false;
            }
            disk_.files[path_] += bytes;
            return true;
        }
        bool TakeOwner(const std::filesystem::path&) override { return !disk_.Failing(Operation::TakeOwner); }
        bool TakePermissions(const std::filesystem::path& target) override
        {
            return disk_.files.count(target) != 0 && !disk_.Failing(Operation::TakePermissions);
        }
        bool Flush() override { return !disk_.Failing(Operation::Flush); }
        bool RenameOver(const std::filesystem::path& target) override
        {
            if (disk_.Failing(Operation::Rename))
                return false;
            disk_.files[target] = std::move(disk_.files[path_]);
            disk_.files.erase(path_);
            return true;
        }
        void FlushDirectory() override {}
        void Discard() override { disk_.files.erase(path_); }

    private:
        const MemoryFileSystem& disk_;
        std::filesystem::path path_;
    };

    bool Failing(Operation operation) const
    {
        if (operation != failing_)
            return false;
        return ++calls_ == failAt_;
    }

    Operation failing_ = Operation::None;
    int failAt_ = 0;
    mutable int calls_ = 0;
};

}  // namespace tavrimo::fuzz
