#include "script/platform_files.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace tavrimo::platform {
namespace {

namespace fs = std::filesystem;

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            CloseHandle(handle_);
    }
    Handle(Handle&& other) noexcept : handle_(other.handle_) { other.handle_ = INVALID_HANDLE_VALUE; }
    Handle& operator=(Handle&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// Opens without getting in anyone's way: others may read, write, rename
// and delete the file meanwhile.
Handle OpenShared(const fs::path& path, DWORD access)
{
    return Handle(CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

std::optional<FileStamp> StampOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    auto join = [](DWORD high, DWORD low) { return (static_cast<std::uint64_t>(high) << 32) | low; };
    return FileStamp{
        info.dwVolumeSerialNumber, join(info.nFileIndexHigh, info.nFileIndexLow),
        join(info.nFileSizeHigh, info.nFileSizeLow),
        static_cast<std::int64_t>(join(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime))};
}

bool SetInformation(HANDLE handle, FILE_INFO_BY_HANDLE_CLASS kind, void* information, std::size_t size)
{
    return SetFileInformationByHandle(handle, kind, information, static_cast<DWORD>(size)) != 0;
}

// The temporary file, opened without letting anyone else delete or rename
// it: while it is open, the name is held, which is what makes it a lock. It
// is renamed and discarded through its own handle for the same reason.
// Others may read and write it, so that once renamed it is at once the
// configuration the game and the next save can open as usual.
class WindowsNewFile final : public NewFile {
public:
    explicit WindowsNewFile(Handle file) : file_(std::move(file)) {}

    bool Write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr) || written == 0)
                return Failed(written == 0 ? ERROR_DISK_FULL : GetLastError());
            bytes.remove_prefix(written);
        }
        return true;
    }

    // Windows keeps no owner that a save could take away from the game: a
    // file takes the permissions its directory hands down.
    bool TakeOwner(const fs::path&) override { return true; }
    // Its one permission bit, read-only, is off on any file that may be replaced.
    bool TakePermissions(const fs::path&) override { return true; }

    bool Flush() override { return FlushFileBuffers(file_.get()) != 0 || Failed(GetLastError()); }

    bool RenameOver(const fs::path& target) override
    {
        const std::wstring name = target.wstring();
        std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
        auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
        info->ReplaceIfExists = TRUE;
        info->RootDirectory = nullptr;
        info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
        std::memcpy(info->FileName, name.c_str(), name.size() * sizeof(wchar_t));
        // The save before this one may still hold the file it renamed into
        // the target's place for a moment, keeping it from being replaced.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!SetInformation(file_.get(), FileRenameInfo, info, buffer.size())) {
            const DWORD error = GetLastError();
            if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)
                || std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        renamed_ = true;
        // Closed at once: most programs (the game among them) open a file
        // only when no one holds the right to delete it.
        file_ = Handle();
        return true;
    }

    // Windows lets no program flush a directory; NTFS keeps the rename in
    // its journal.
    void FlushDirectory() override {}

    void Discard() override
    {
        if (renamed_)
            return;
        FILE_DISPOSITION_INFO dispose{TRUE};
        SetInformation(file_.get(), FileDispositionInfo, &dispose, sizeof dispose);
        renamed_ = true;
    }

    bool DiskFull() const override { return diskFull_; }

private:
    bool Failed(DWORD error)
    {
        diskFull_ = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
        return false;
    }

    Handle file_;
    bool renamed_ = false;
    bool diskFull_ = false;
};

bool IsDirectory(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A file about to be deleted still has its name, but shows no attributes.
bool SomethingHasTheName(const fs::path& path)
{
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

// A file left at the name by an earlier save (or anything else put there)
// goes; one that a save holds open cannot be deleted.
enum class Removal { Removed, Held, Refused };

Removal RemoveLeftOver(const fs::path& path)
{
    if (IsDirectory(path))
        return Removal::Refused;
    if (DeleteFileW(path.c_str()))
        return Removal::Removed;
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
        return Removal::Removed;
    case ERROR_ACCESS_DENIED: {
        // A read-only file is refused too, and a file about to be deleted.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
            SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
            return DeleteFileW(path.c_str()) ? Removal::Removed : Removal::Refused;
        }
        return Removal::Held;
    }
    case ERROR_SHARING_VIOLATION:
        return Removal::Held;
    default:
        return Removal::Refused;
    }
}

struct Creation {
    CreatedFile created;
    DWORD error = 0;
};

Creation CreateExclusive(const fs::path& path)
{
    Handle file(CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        CreateStatus status = CreateStatus::Failed;
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            status = CreateStatus::Exists;
        else if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL)
            status = CreateStatus::DiskFull;
        else if ((error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT) && !SomethingHasTheName(path))
            status = CreateStatus::Denied;
        return {{status, nullptr}, error};
    }
    return {{CreateStatus::Created, std::make_unique<WindowsNewFile>(std::move(file))}, 0};
}

}  // namespace

std::optional<StampedBytes> ReadStamped(const fs::path& path)
{
    const Handle file = OpenShared(path, GENERIC_READ);
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK || IsDirectory(path))
        return std::nullopt;
    auto stamp = StampOf(file.get());
    if (!stamp)
        return std::nullopt;
    StampedBytes read{{}, *stamp};
    read.bytes.reserve(static_cast<std::size_t>(stamp->size));
    char block[1 << 16];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), block, sizeof block, &got, nullptr))
            return std::nullopt;
        if (got == 0)
            return read;
        read.bytes.append(block, got);
    }
}

std::optional<FileStamp> Stamp(const fs::path& path)
{
    const Handle file = OpenShared(path, FILE_READ_ATTRIBUTES);
    if (!file)
        return std::nullopt;
    return StampOf(file.get());
}

bool OpensForWriting(const fs::path& path) { return static_cast<bool>(OpenShared(path, GENERIC_WRITE)); }

fs::path ResolveLinks(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return path;
    const Handle file = OpenShared(path, FILE_READ_ATTRIBUTES);
    if (!file)
        return path;  // a link to nothing: it is replaced as it stands
    std::wstring resolved(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(file.get(), resolved.data(), static_cast<DWORD>(resolved.size()),
                                                       FILE_NAME_NORMALIZED);
        if (length == 0)
            return path;
        if (length < resolved.size()) {
            resolved.resize(length);
            return resolved;
        }
        resolved.resize(length);
    }
}

// A live save holds its temporary file open without letting others delete
// it, so the deletion itself tells a leftover from a file in use.
CreatedFile CreateNew(const fs::path& path, const fs::path&) { return CreateExclusive(path).created; }

CreatedFile CreateLocked(const fs::path& path, const fs::path&, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    int removed = 0;
    for (;;) {
        Creation attempt = CreateExclusive(path);
        if (attempt.created.status == CreateStatus::Created)
            return std::move(attempt.created);
        // A save that holds the name keeps others from deleting it; a file
        // being deleted is refused as well, until it is gone. Refused where
        // nothing has the name, it is the directory that may not be written.
        bool held = (attempt.error == ERROR_ACCESS_DENIED || attempt.error == ERROR_SHARING_VIOLATION)
            && SomethingHasTheName(path);
        if (attempt.created.status == CreateStatus::Exists) {
            const Removal removal = RemoveLeftOver(path);
            // Something that comes back each time it is removed is waited for no longer than a holder.
            if (removal == Removal::Removed && (++removed == 1 || std::chrono::steady_clock::now() < deadline))
                continue;
            if (removal == Removal::Refused)
                return {CreateStatus::Failed, nullptr};
            held = true;
        }
        if (IsDirectory(path))
            return {CreateStatus::Failed, nullptr};
        if (!held)
            return {attempt.created.status, nullptr};
        if (std::chrono::steady_clock::now() >= deadline)
            return {CreateStatus::Busy, nullptr};
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Windows tells no program who has a file open for writing without getting
// in that program's way.
Writers OpenForWriting(const fs::path&) { return Writers::Unknown; }

void RemoveLeftovers(const fs::path& directory, const std::function<bool(const fs::path&)>& isLeftover)
{
    std::error_code ec;
    for (fs::directory_iterator entry(directory, ec), end; !ec && entry != end; entry.increment(ec)) {
        if (!isLeftover(entry->path().filename()))
            continue;
        // Neither a link (a reparse point) nor a read-only file: those are not a save's.
        const DWORD attributes = GetFileAttributesW(entry->path().c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES
            || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY)) != 0)
            continue;
        DeleteFileW(entry->path().c_str());
    }
}

}  // namespace tavrimo::platform
