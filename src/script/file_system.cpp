/*
 * Implements FileSystem on the real disk. Most calls go straight to the platform functions, while
 * Exists and SameFile use std::filesystem and IsWritableFile combines both. RealFileSystem hands
 * every caller one shared, stateless instance.
 */
#include "script/file_system.h"

#include <system_error>
#include <utility>

#include "script/platform_files.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;

class DiskFileSystem final : public FileSystem {
public:
    // Reads through the same platform::ReadStamped as ReadStamped and drops the stamp, so both
    // readings open the file the same way.
    std::optional<std::string> ReadAll(const fs::path& path) const override
    {
        auto read = platform::ReadStamped(path);
        if (!read)
            return std::nullopt;
        return std::move(read->bytes);
    }

    std::optional<StampedBytes> ReadStamped(const fs::path& path) const override { return platform::ReadStamped(path); }

    std::optional<FileStamp> Stamp(const fs::path& path) const override { return platform::Stamp(path); }

    bool Exists(const fs::path& path) const override
    {
        std::error_code ec;
        // symlink_status does not follow links, so a link whose target is gone still counts as
        // existing. An error leaves the status unknown, which reads as absent.
        return fs::exists(fs::symlink_status(path, ec));
    }

    bool IsWritableFile(const fs::path& path) const override
    {
        std::error_code ec;
        // Unlike Exists, fs::status follows links, so a link to a regular file passes here.
        const fs::file_status status = fs::status(path, ec);
        if (ec || !fs::is_regular_file(status))
            return false;
        // The owner's write bit is the player's own "read-only" switch (and
        // what Windows reports for its read-only attribute); heed it even
        // where the process could write anyway.
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
            return false;
        // A probe that creates nothing: the file may go away meanwhile.
        return platform::OpensForWriting(path);
    }

    fs::path ResolveLinks(const fs::path& path) const override { return platform::ResolveLinks(path); }

    CreatedFile CreateNew(const fs::path& path, const fs::path& target) const override
    {
        return platform::CreateNew(path, target);
    }

    CreatedFile CreateLocked(const fs::path& path, const fs::path& target,
                             std::chrono::milliseconds wait) const override
    {
        return platform::CreateLocked(path, target, wait);
    }

    Writers OpenForWriting(const fs::path& path) const override { return platform::OpenForWriting(path); }

    void RemoveLeftovers(const fs::path& directory,
                         const std::function<bool(const fs::path&)>& isLeftover) const override
    {
        platform::RemoveLeftovers(directory, isLeftover);
    }

    bool SameFile(const fs::path& a, const fs::path& b) const override
    {
        std::error_code ec;
        // equivalent reports an error when either path is missing; checking ec makes that case
        // false rather than relying on the returned value alone.
        return fs::equivalent(a, b, ec) && !ec;
    }
};

}  // namespace

// The function-local static is built once on first use, and that initialization is thread-safe in
// C++.
const FileSystem& RealFileSystem()
{
    static const DiskFileSystem disk;
    return disk;
}

}  // namespace tavrimo
