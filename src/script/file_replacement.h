#pragma once
// Putting new bytes in a file's place as a lock file does: a new file beside
// it, created exclusively, written, given the file's owner and permissions,
// flushed to the disk, renamed over the file, and the rename flushed too. A
// failure leaves the file as it was and no new file behind (but for a
// read-only file under update, below).

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "script/file_system.h"

namespace tavrimo {

enum class ReplaceStatus {
    Replaced,
    Missing,       // the file to update is not there or cannot be read
    Busy,          // another save of the file held it beyond the wait
    CreateFailed,  // the new file could not be created
    WriteFailed,   // the new file could not be written or flushed
    NotWritable,   // the file to update is read-only; its new content stays in the temporary file
    OwnerNotKept,  // the new file could not be given the file's owner or group
    RenameFailed,  // the new file could not take the file's permissions or its place
    Changed,       // the file was rewritten by someone else during the update, twice
};

// How long a save waits for another save of the same file to end.
inline constexpr std::chrono::milliseconds kSaveWait{5000};

// Replaces `target` (no link: the file itself) by `bytes` through a
// temporary file of its own beside it. The new file has the owner and
// permissions of `attributesFrom` when one is named, else the target's.
ReplaceStatus ReplaceFile(const std::filesystem::path& target, std::string_view bytes, const FileSystem& files,
                          const std::filesystem::path& attributesFrom = {});

// Rewrites `target` through the temporary file `temporaryName` beside it,
// which one update at a time holds. The file is read while the name is
// held, and checked just before the rename against what was read: if it
// changed meanwhile, the update starts over once from the new content.
ReplaceStatus UpdateFile(const std::filesystem::path& target, std::string_view temporaryName,
                         const std::function<std::string(std::string_view)>& rewrite, const FileSystem& files);

// The name of a temporary file for `target`, with `tag` (a few ASCII
// characters) in it; within the file system's name limit whatever the
// target's name.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target, std::string_view tag);

}  // namespace tavrimo
