/*
 * Decides whether a file about to be overwritten holds anything worth keeping. A script matching
 * the writer's own output does not. Anything else is copied to "<name>.bak" beside it through
 * ReplaceFile, and Save must stop when that copy fails.
 */
#include "script/script_backup.h"

#include "script/file_replacement.h"
#include "script/script_writer.h"
#include "script/text_lines.h"

namespace tavrimo {

bool IsWrittenScript(std::string_view bytes)
{
    // The writer's output for no frames is the header alone, so every written script begins with
    // it.
    const ScriptText header = BuildScript({});
    if (!bytes.starts_with(header.bytes))
        return false;
    bytes.remove_prefix(header.bytes.size());
    bool nameLine = true;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find(kLineBreak);
        if (end == std::string_view::npos)
            return false;
        const std::string_view line = bytes.substr(0, end);
        // A bare LF inside a line means the file did not come from the writer's CR LF breaks.
        if (!line.starts_with(nameLine ? "set name " : "wait ") || line.find('\n') != std::string_view::npos)
            return false;
        nameLine = !nameLine;
        bytes.remove_prefix(end + kLineBreak.size());
    }
    // This is true only after a complete pair, so a final "set name " line with no "wait " after
    // it is rejected.
    return nameLine;
}

BackupResult KeepForeignContent(const std::filesystem::path& target, const FileSystem& files)
{
    if (!files.Exists(target))
        return {};
    const std::optional<std::string> old = files.ReadAll(target);
    if (!old)
        return {BackupStatus::Failed, {}};
    if (old->empty() || IsWrittenScript(*old))
        return {};
    std::filesystem::path backup = target;
    backup += ".bak";
    if (ReplaceFile(backup, *old, files, target) != ReplaceStatus::Replaced)
        return {BackupStatus::Failed, {}};
    return {BackupStatus::Kept, backup};
}

}  // namespace tavrimo
