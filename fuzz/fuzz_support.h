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

#include "app/model/frame_list.h"
#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "script/file_system.h"
#include "script/script_reader.h"

#define FUZZ_CHECK(condition)                                                                       \
    do {                                                                                            \
        if (!(condition)) {                                                                         \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);    \
            std::abort();                                                                           \
        }                                                                                           \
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
// (counting from 1) of the chosen kind, a WriteAll writing half its bytes
// first as a disk that fills up would.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Operation { None, WriteAll, IsWritableFile, CopyPermissions, Replace };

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
    bool WriteAll(const std::filesystem::path& path, std::string_view bytes) const override
    {
        if (Failing(Operation::WriteAll)) {
            files[path] = bytes.substr(0, bytes.size() / 2);
            return false;
        }
        files[path] = bytes;
        return true;
    }
    bool Exists(const std::filesystem::path& path) const override { return files.count(path) != 0; }
    bool IsWritableFile(const std::filesystem::path& path) const override
    {
        return files.count(path) != 0 && !Failing(Operation::IsWritableFile);
    }
    bool CopyPermissions(const std::filesystem::path& from, const std::filesystem::path& to) const override
    {
        return files.count(from) != 0 && files.count(to) != 0 && !Failing(Operation::CopyPermissions);
    }
    bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) const override
    {
        auto it = files.find(from);
        if (it == files.end() || Failing(Operation::Replace))
            return false;
        std::string bytes = std::move(it->second);
        files.erase(it);
        files[to] = std::move(bytes);
        return true;
    }
    bool Remove(const std::filesystem::path& path) const override { return files.erase(path) != 0; }

private:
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
