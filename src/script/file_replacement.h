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
    Missing,            // the file to update is not there or cannot be read
    Busy,               // another save of the file held it beyond the wait
    CreateFailed,       // the new file could not be created
    FolderNotWritable,  // the directory may not be written: no new file could be created there
    DiskFull,           // the new file found no room on the disk
    WriteFailed,        // the new file could not be written or flushed
    NotWritable,        // the file to update is read-only; its new content stays in the temporary file
    OwnerNotKept,       // the new file could not be given the file's owner or group
    RenameFailed,       // the new file could not take the file's permissions or its place
    Changed,            // the file was rewritten by someone else during the update, twice
};

// How long a save waits for another save of the same file to end.
inline constexpr std::chrono::milliseconds kSaveWait{5000};

// How long a file must stay byte for byte the same, where the system cannot
// tell whether a program has it open for writing, before its reading is
// trusted as whole: the game truncates its configuration and then writes it.
inline constexpr std::chrono::milliseconds kSettleTime{50};

// Replaces `target` (no link: the file itself) by `bytes` through a
// temporary file of its own beside it. Such files that earlier saves of
// `target` left behind (killed before they could remove them) go first. The
// new file has the owner and permissions of `attributesFrom` when one is
// named, else the target's.
ReplaceStatus ReplaceFile(const std::filesystem::path& target, std::string_view bytes, const FileSystem& files,
                          const std::filesystem::path& attributesFrom = {});

// Rewrites `target` through the temporary file `temporaryName` beside it,
// which one update at a time holds. The file is read while the name is
// held, and checked just before the rename against what was read: if it
// changed meanwhile, the update starts over once from the new content. What
// was read counts only once no program has the file open for writing (or,
// where that cannot be told, once it stayed the same for kSettleTime) and it
// is still there byte for byte: a reading taken while the game was rewriting
// the file would lack the player's settings.
ReplaceStatus UpdateFile(const std::filesystem::path& target, std::string_view temporaryName,
                         const std::function<std::string(std::string_view)>& rewrite, const FileSystem& files);

// The name of a temporary file for `target`, with `tag` (a few ASCII
// characters) in it; within the file system's name limit whatever the
// target's name.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target, std::string_view tag);

// True when `name` is one that ReplaceFile draws for a temporary file of `target`.
bool IsTemporaryNameFor(const std::filesystem::path& target, const std::filesystem::path& name);

}  // namespace tavrimo
