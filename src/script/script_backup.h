#pragma once
// A file that Save is about to replace but that the editor did not write (a
// player's autoexec.cfg picked by mistake, a file Open could not read) keeps
// its old content beside it as "<name>.bak" first: a script the editor wrote
// is replaced as it is, anything else is never lost.

#include <filesystem>
#include <optional>
#include <string_view>

#include "script/file_system.h"

namespace tavrimo {

// The script's three comment lines, then only its "set name " and "wait "
// lines, in pairs, each ended by CR LF.
bool IsWrittenScript(std::string_view bytes);

enum class BackupStatus {
    NotNeeded,  // no file, an empty one, or a script the editor wrote
    Kept,       // the old content is in the backup file
    Failed,     // it could not be kept: the file must not be replaced
};

struct BackupResult {
    BackupStatus status = BackupStatus::NotNeeded;
    std::filesystem::path backup;  // Kept: where
};

// `target` is the file itself, links resolved.
BackupResult KeepForeignContent(const std::filesystem::path& target, const FileSystem& files);

}  // namespace tavrimo
