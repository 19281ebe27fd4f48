#pragma once
// The few file operations that saving and opening need, behind an interface
// so that tests can make any one of them fail.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrimo {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::optional<std::string> ReadAll(const std::filesystem::path& path) const = 0;
    // Creates or truncates the file and writes every byte; false on any failure.
    virtual bool WriteAll(const std::filesystem::path& path, std::string_view bytes) const = 0;
    virtual bool Exists(const std::filesystem::path& path) const = 0;
    // An existing regular file that its owner may write and that opens for writing.
    virtual bool IsWritableFile(const std::filesystem::path& path) const = 0;
    virtual bool CopyPermissions(const std::filesystem::path& from,
                                 const std::filesystem::path& to) const = 0;
    // Puts `from` in the place of `to` in one step; `to` is never missing in between.
    virtual bool Replace(const std::filesystem::path& from, const std::filesystem::path& to) const = 0;
    virtual bool Remove(const std::filesystem::path& path) const = 0;
    // True when both paths lead to one existing file. Windows reaches a file
    // by more than one name (its short 8.3 name, for one), so equal names are
    // only the simplest case.
    virtual bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) const
    {
        return a == b;
    }
};

const FileSystem& RealFileSystem();

}  // namespace tavrimo
