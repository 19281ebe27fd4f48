#include "script/file_system.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tavrimo {
namespace {

namespace fs = std::filesystem;

class DiskFileSystem final : public FileSystem {
public:
    std::optional<std::string> ReadAll(const fs::path& path) const override
    {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec))
            return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return std::nullopt;
        // In blocks: a character at a time is ten times slower on a large
        // configuration. The size is only a hint; some files do not know theirs.
        std::string bytes;
        if (const auto size = fs::file_size(path, ec); !ec)
            bytes.reserve(static_cast<std::size_t>(size));
        char block[1 << 16];
        while (in.read(block, sizeof block) || in.gcount() > 0)
            bytes.append(block, static_cast<std::size_t>(in.gcount()));
        if (in.bad())
            return std::nullopt;
        return bytes;
    }

    bool WriteAll(const fs::path& path, std::string_view bytes) const override
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return !out.fail();
    }

    bool Exists(const fs::path& path) const override
    {
        std::error_code ec;
        return fs::exists(fs::symlink_status(path, ec));
    }

    bool IsWritableFile(const fs::path& path) const override
    {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (ec || !fs::is_regular_file(status))
            return false;
        // The owner's write bit is the player's own "read-only" switch (and
        // what Windows reports for its read-only attribute); heed it even
        // where the process could write anyway.
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
            return false;
        std::ofstream probe(path, std::ios::binary | std::ios::app);
        return static_cast<bool>(probe);
    }

    bool CopyPermissions(const fs::path& from, const fs::path& to) const override
    {
        std::error_code ec;
        const fs::perms perms = fs::status(from, ec).permissions();
        if (ec)
            return false;
        fs::permissions(to, perms, fs::perm_options::replace, ec);
        return !ec;
    }

    bool Replace(const fs::path& from, const fs::path& to) const override
    {
        std::error_code ec;
        fs::rename(from, to, ec);
        return !ec;
    }

    bool Remove(const fs::path& path) const override
    {
        std::error_code ec;
        return fs::remove(path, ec);
    }

    bool SameFile(const fs::path& a, const fs::path& b) const override
    {
        std::error_code ec;
        return fs::equivalent(a, b, ec) && !ec;
    }
};

}  // namespace

const FileSystem& RealFileSystem()
{
    static const DiskFileSystem disk;
    return disk;
}

}  // namespace tavrimo
