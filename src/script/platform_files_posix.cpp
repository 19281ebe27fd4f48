#include "script/platform_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <thread>

namespace tavrimo::platform {
namespace {

namespace fs = std::filesystem;

// Closes a descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor& operator=(Descriptor&&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

FileStamp StampOf(const struct stat& st)
{
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

fs::path DirectoryOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

Descriptor OpenDirectory(const fs::path& path)
{
    return Descriptor(::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// The new file's bits until it is complete: never wider than the target's,
// so a private configuration is never readable by others on the way.
mode_t CreationMode(int directory, const fs::path& target)
{
    struct stat st {};
    if (::fstatat(directory, target.filename().c_str(), &st, 0) == 0)
        return st.st_mode & 0600;
    return 0666;  // a new file: the umask decides, as for any file the user creates
}

// The temporary file and the directory it lies in, with the directory's
// lock when the name is a fixed one. Every operation names the files
// relative to the directory, so a directory renamed meanwhile cannot send a
// step elsewhere.
class PosixNewFile final : public NewFile {
public:
    PosixNewFile(Descriptor directory, Descriptor file, fs::path name)
        : directory_(std::move(directory)), file_(std::move(file)), name_(std::move(name))
    {}

    bool Write(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(file_.get(), bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written == 0)
                errno = ENOSPC;  // no room for a single byte
            if (written <= 0)
                return Failed();
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool TakeOwner(const fs::path& target) override
    {
        struct stat wanted {
        }, mine{};
        if (!TargetStatus(target, wanted) || ::fstat(file_.get(), &mine) != 0)
            return false;
        if (wanted.st_uid == mine.st_uid && wanted.st_gid == mine.st_gid)
            return true;
        // -1 leaves a part alone: a user may give a file to one of their own groups.
        const uid_t owner = wanted.st_uid == mine.st_uid ? static_cast<uid_t>(-1) : wanted.st_uid;
        const gid_t group = wanted.st_gid == mine.st_gid ? static_cast<gid_t>(-1) : wanted.st_gid;
        return ::fchown(file_.get(), owner, group) == 0;
    }

    // After the owner: changing the owner clears the set-user and set-group bits.
    bool TakePermissions(const fs::path& target) override
    {
        struct stat wanted {};
        return TargetStatus(target, wanted) && ::fchmod(file_.get(), wanted.st_mode & 07777) == 0;
    }

    bool Flush() override { return ::fsync(file_.get()) == 0 || Failed(); }

    bool RenameOver(const fs::path& target) override
    {
        if (::renameat(directory_.get(), name_.c_str(), directory_.get(), target.filename().c_str()) != 0)
            return false;
        renamed_ = true;
        return true;
    }

    void FlushDirectory() override { ::fsync(directory_.get()); }

    void Discard() override
    {
        if (!renamed_)
            ::unlinkat(directory_.get(), name_.c_str(), 0);
        renamed_ = true;
    }

    bool DiskFull() const override { return diskFull_; }

private:
    bool Failed()
    {
        diskFull_ = errno == ENOSPC || errno == EDQUOT;
        return false;
    }

    bool TargetStatus(const fs::path& target, struct stat& st) const
    {
        return ::fstatat(directory_.get(), target.filename().c_str(), &st, 0) == 0;
    }

    Descriptor directory_;  // holds the lock, if any, until the file is closed
    Descriptor file_;
    fs::path name_;
    bool renamed_ = false;
    bool diskFull_ = false;
};

CreateStatus CreationFailure(int error)
{
    switch (error) {
    case EEXIST:
        return CreateStatus::Exists;
    case EACCES:
    case EPERM:
    case EROFS:
        return CreateStatus::Denied;
    case ENOSPC:
    case EDQUOT:
        return CreateStatus::DiskFull;
    default:
        return CreateStatus::Failed;
    }
}

// The new file is locked from its creation on, under the directory's lock:
// RemoveLeftovers, which takes that lock too, sees it either not yet there
// or held, so only a file whose save has ended (or was killed) is ever free.
Descriptor OpenNewFile(int directory, const fs::path& name, const fs::path& target)
{
    Descriptor file(::openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             CreationMode(directory, target)));
    if (file)
        ::flock(file.get(), LOCK_EX | LOCK_NB);
    return file;
}

CreatedFile Created(Descriptor directory, Descriptor file, const fs::path& name)
{
    return {CreateStatus::Created, std::make_unique<PosixNewFile>(std::move(directory), std::move(file), name)};
}

// Advisory: every save takes the lock of the directory before it touches the
// fixed name, so a file found there while holding it was left by a save that
// has ended. The lock goes with its holder, even one that crashed.
enum class Lock { Held, Busy, Unsupported };

Lock LockDirectory(int directory, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(directory, LOCK_EX | LOCK_NB) == 0)
            return Lock::Held;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Lock::Unsupported;  // some network file systems lock no directories
        if (std::chrono::steady_clock::now() >= deadline)
            return Lock::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// How long a save waits for the directory's lock before it creates a file of
// a name of its own: as long as for another save of the configuration.
constexpr std::chrono::milliseconds kDirectoryWait{5000};

// Removes `name` from the directory if it is a file that a save of this user
// left: regular, this user's, and not locked by a live save. Under the
// directory's lock no save is creating a file, so a file free of its lock has
// no live save behind it.
void RemoveIfLeftover(int directory, const fs::path& name)
{
    struct stat before {};
    if (::fstatat(directory, name.c_str(), &before, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(before.st_mode)
        || before.st_uid != ::geteuid())
        return;
    const Descriptor file(::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!file || ::fstat(file.get(), &opened) != 0 || opened.st_dev != before.st_dev || opened.st_ino != before.st_ino)
        return;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(directory, name.c_str(), 0);
}

}  // namespace

std::optional<StampedBytes> ReadStamped(const fs::path& path)
{
    // Not blocking: a named pipe at the name would otherwise wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!file || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    StampedBytes read{{}, StampOf(st)};
    read.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.get(), block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return read;
        read.bytes.append(block, static_cast<std::size_t>(got));
    }
}

std::optional<FileStamp> Stamp(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return StampOf(st);
}

bool OpensForWriting(const fs::path& path)
{
    return static_cast<bool>(Descriptor(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)));
}

fs::path ResolveLinks(const fs::path& path)
{
    fs::path resolved = path;
    // As many links in a row as the system itself follows before it gives up.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(resolved, ec)))
            return resolved;
        const fs::path target = fs::read_symlink(resolved, ec);
        if (ec)
            return resolved;
        resolved = target.is_absolute() ? target : DirectoryOf(resolved) / target;
    }
    return resolved;
}

CreatedFile CreateNew(const fs::path& path, const fs::path& target)
{
    Descriptor directory = OpenDirectory(path);
    if (!directory)
        return {CreateStatus::Failed, nullptr};
    const Lock lock = LockDirectory(directory.get(), kDirectoryWait);
    if (lock == Lock::Busy)
        return {CreateStatus::Busy, nullptr};
    Descriptor file = OpenNewFile(directory.get(), path.filename(), target);
    const int error = errno;
    if (lock == Lock::Held)
        ::flock(directory.get(), LOCK_UN);
    if (!file)
        return {CreationFailure(error), nullptr};
    return Created(std::move(directory), std::move(file), path.filename());
}

CreatedFile CreateLocked(const fs::path& path, const fs::path& target, std::chrono::milliseconds wait)
{
    Descriptor directory = OpenDirectory(path);
    if (!directory)
        return {CreateStatus::Failed, nullptr};
    if (LockDirectory(directory.get(), wait) == Lock::Busy)
        return {CreateStatus::Busy, nullptr};
    // Unlinking never follows a link: a link planted here goes, its target stays.
    ::unlinkat(directory.get(), path.filename().c_str(), 0);
    Descriptor file = OpenNewFile(directory.get(), path.filename(), target);
    if (!file) {
        const CreateStatus failure = CreationFailure(errno);
        // Still there: a directory, which is not ours to remove.
        return {failure == CreateStatus::Exists ? CreateStatus::Failed : failure, nullptr};
    }
    return Created(std::move(directory), std::move(file), path.filename());
}

Writers OpenForWriting(const fs::path& path)
{
#ifdef F_SETLEASE
    // A read lease is granted only while no one has the file open for
    // writing. It is let go at once; should a writer open the file in that
    // instant, it waits for the letting go, and the signal that tells the
    // holder is one that is ignored unless a program asks for it.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || ::fcntl(file.get(), F_SETSIG, SIGURG) != 0)
        return Writers::Unknown;
    if (::fcntl(file.get(), F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(file.get(), F_SETLEASE, F_UNLCK);
        return Writers::None;
    }
    return errno == EAGAIN ? Writers::Some : Writers::Unknown;  // others' files need a privilege
#else
    (void)path;
    return Writers::Unknown;
#endif
}

void RemoveLeftovers(const fs::path& directory, const std::function<bool(const fs::path&)>& isLeftover)
{
    const Descriptor held(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Without the lock a file just created could not be told from a leftover.
    if (!held || LockDirectory(held.get(), kDirectoryWait) != Lock::Held)
        return;
    std::error_code ec;
    for (fs::directory_iterator entry(directory, ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path name = entry->path().filename();
        if (isLeftover(name))
            RemoveIfLeftover(held.get(), name);
    }
}

}  // namespace tavrimo::platform
