#pragma once
// The disk's side of FileSystem where the standard library has no word for
// it: exclusive creation, locks, flushing to the disk, owners, links and the
// identity of a file. One implementation for POSIX systems, one for Windows.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "script/file_system.h"

namespace tavrimo::platform {

std::optional<StampedBytes> ReadStamped(const std::filesystem::path& path);
std::optional<FileStamp> Stamp(const std::filesystem::path& path);
// Opens an existing file for writing and closes it again, creating nothing.
bool OpensForWriting(const std::filesystem::path& path);
std::filesystem::path ResolveLinks(const std::filesystem::path& path);
CreatedFile CreateNew(const std::filesystem::path& path, const std::filesystem::path& target);
CreatedFile CreateLocked(const std::filesystem::path& path, const std::filesystem::path& target,
                         std::chrono::milliseconds wait);
Writers OpenForWriting(const std::filesystem::path& path);
void RemoveLeftovers(const std::filesystem::path& directory,
                     const std::function<bool(const std::filesystem::path&)>& isLeftover);

}  // namespace tavrimo::platform
