#pragma once
// The file operations that saving and opening need, behind an interface so
// that tests can make any one of them fail or watch the order they come in.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tavrimo {

// What tells that a file was rewritten: which file it is, its size and the
// time of its last write (in the system's own unit).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct StampedBytes {
    std::string bytes;
    FileStamp stamp;  // taken when the file was opened for the reading
};

// A file created to take another's place, open and ours alone. Closing it
// (destroying the object) releases whatever lock it held; a file neither
// renamed nor discarded stays where it is.
class NewFile {
public:
    virtual ~NewFile() = default;

    virtual bool Write(std::string_view bytes) = 0;
    // The target's owner and group; false when the system does not let this
    // user give them.
    virtual bool TakeOwner(const std::filesystem::path& target) = 0;
    virtual bool TakePermissions(const std::filesystem::path& target) = 0;
    // Bytes and attributes reach the disk.
    virtual bool Flush() = 0;
    // Takes the place of the target, which lies in the same directory, in
    // one step: the target is never missing in between.
    virtual bool RenameOver(const std::filesystem::path& target) = 0;
    // Makes the rename itself reach the disk. Some file systems cannot; the
    // new file is in place either way.
    virtual void FlushDirectory() = 0;
    virtual void Discard() = 0;
    // The last Write or Flush failed for want of room on the disk (or of the user's quota).
    virtual bool DiskFull() const { return false; }
};

enum class CreateStatus {
    Created,
    Exists,  // something (a file, a link, a directory) already has the name
    Busy,    // another save holds the name and kept it beyond the wait
    Denied,  // the directory may not be written (permissions, a read-only file system)
    DiskFull,
    Failed,
};

// Whether some program has a file open for writing: one that rewrites a file
// in place (truncates, then writes) holds it open until the file is whole.
enum class Writers {
    None,
    Some,
    Unknown,  // the system does not tell (another user's file, some file systems)
};

struct CreatedFile {
    CreateStatus status = CreateStatus::Failed;
    std::unique_ptr<NewFile> file;  // set when Created
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::optional<std::string> ReadAll(const std::filesystem::path& path) const = 0;
    // A regular file's bytes with its stamp.
    virtual std::optional<StampedBytes> ReadStamped(const std::filesystem::path& path) const = 0;
    virtual std::optional<FileStamp> Stamp(const std::filesystem::path& path) const = 0;
    virtual bool Exists(const std::filesystem::path& path) const = 0;
    // An existing regular file that its owner may write and that opens for writing.
    virtual bool IsWritableFile(const std::filesystem::path& path) const = 0;
    // The file that symbolic links at the end of the path lead to, whether
    // it exists or not; the path itself when it is no link.
    virtual std::filesystem::path ResolveLinks(const std::filesystem::path& path) const = 0;
    // Creates the file for writing, never over anything that has the name
    // already and never through a link. Until TakePermissions its permission
    // bits are no wider than those of `target`, when that exists. While it
    // is open, RemoveLeftovers leaves it alone.
    virtual CreatedFile CreateNew(const std::filesystem::path& path, const std::filesystem::path& target) const = 0;
    // The same at a fixed name that one save at a time holds: a save holding
    // it is waited for up to `wait`; whatever an earlier save left at the
    // name (or anything else there, a link included) is removed first.
    virtual CreatedFile CreateLocked(const std::filesystem::path& path, const std::filesystem::path& target,
                                     std::chrono::milliseconds wait) const = 0;
    // True when both paths lead to one existing file. Windows reaches a file
    // by more than one name (its short 8.3 name, for one), so equal names are
    // only the simplest case.
    virtual bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) const { return a == b; }
    virtual Writers OpenForWriting(const std::filesystem::path&) const { return Writers::Unknown; }
    // Removes the files of `directory` whose names `isLeftover` accepts and
    // that no live save holds: regular files of this user only, never a
    // link, a directory or another user's file. Busy directories are left
    // for a later save.
    virtual void RemoveLeftovers(const std::filesystem::path& /*directory*/,
                                 const std::function<bool(const std::filesystem::path&)>& /*isLeftover*/) const
    {}
};

const FileSystem& RealFileSystem();

}  // namespace tavrimo
