/*
 * Turns frames into script bytes and puts them on disk. BuildScript writes the fixed comment
 * lines, then for each frame a "set name" line with the coded name and a "wait" line with the
 * delay text as typed. WriteScript refuses, in turn, a missing path, a reserved name, an unusable
 * file name, a frame that fails conversion or its check, and an unwritable file, all before
 * touching the disk. Only then does it keep foreign content and replace the file.
 */
#include "script/script_writer.h"

#include <string_view>

#include "colour/coded_name.h"
#include "script/file_replacement.h"
#include "script/script_backup.h"
#include "script/script_location.h"
#include "script/text_lines.h"

namespace tavrimo {
namespace {

// Lines 2 and 3: a name padded to 14 characters, "--> " and an address. The
// reader looks for "set name" and "wait" on every line, so neither may appear.
constexpr std::string_view kHeaderLines[] = {
    "// This script created by the Tavrimo",
    "// Coding:   Tavrimo Devs  --> devs@tavrimo.example",
    "// Graphics: Tavrimo Art   --> art@tavrimo.example",
};

}  // namespace

ScriptText BuildScript(const std::vector<AnimationFrame>& frames)
{
    ScriptText script;
    std::string& out = script.bytes;
    for (std::string_view line : kHeaderLines) {
        out += line;
        out += kLineBreak;
    }
    // Counted before the frame is converted, so the first frame reports 1.
    int number = 0;
    for (const AnimationFrame& frame : frames) {
        ++number;
        const CodedNameResult coded = CodedNameFromRtf(frame.nameRtf);
        if (!coded.ok()) {
            // The bytes built so far are returned with it; ok() turns false and WriteScript writes
            // none of them.
            script.failedFrame = number;
            return script;
        }
        // Only the first refused frame is kept: with frames 2 and 4 refused, refusedFrame stays 2,
        // and both still get their lines.
        if (script.refusedFrame == 0) {
            const FrameCheck check = CheckFrameForSaving(coded.codedName, frame.delayText);
            if (!check.ok()) {
                script.refusedFrame = number;
                script.refusedName = coded.codedName;
                script.refusal = check;
            }
        }
        out += "set name ";
        out += coded.codedName;
        out += kLineBreak;
        out += "wait ";
        out += frame.delayText;
        out += kLineBreak;
    }
    return script;
}

ScriptWriteResult WriteScript(const std::filesystem::path& script, const std::vector<AnimationFrame>& frames,
                              const FileSystem& files)
{
    if (script.empty())
        return {ScriptWriteStatus::NoFile};
    // The name alone does not tell: on Windows a short 8.3 name also leads to
    // the configuration, and a link may lead to it or to its temporary file
    // (which lies beside the configuration the link of that name leads to).
    const ScriptLocation location = LocateScript(script);
    const std::filesystem::path target = files.ResolveLinks(script);
    const std::filesystem::path configTemp
        = files.ResolveLinks(location.gameConfig).parent_path() / std::string(kGameConfigTempName);
    // Both the given name and its link-resolved name are tested, and the target is compared with
    // the configuration, its temporary file and the temporary file beside the resolved
    // configuration.
    if (IsReservedScriptName(location.fileName) || IsReservedScriptName(LocateScript(target).fileName)
        || files.SameFile(target, location.gameConfig) || files.SameFile(target, location.tempFile)
        || files.SameFile(target, configTemp))
        return {ScriptWriteStatus::ReservedName};
    if (const FileNameProblem problem = CheckScriptFileName(script); problem != FileNameProblem::None) {
        ScriptWriteResult result{ScriptWriteStatus::UnusableFileName};
        result.fileNameProblem = problem;
        return result;
    }
    const ScriptText text = BuildScript(frames);
    if (!text.ok())
        return {ScriptWriteStatus::ConversionFailed, text.failedFrame};
    if (text.refusedFrame != 0)
        return {ScriptWriteStatus::FrameRefused, text.refusedFrame, text.refusedName, text.refusal};
    // A target that does not exist yet passes; only an existing one must be writable.
    if (files.Exists(target) && !files.IsWritableFile(target))
        return {ScriptWriteStatus::NotWritable};

    // Done before the replacement, so a failed backup stops with the old file still in place.
    const BackupResult backup = KeepForeignContent(target, files);
    if (backup.status == BackupStatus::Failed)
        return {ScriptWriteStatus::BackupFailed};
    switch (ReplaceFile(target, text.bytes, files)) {
    case ReplaceStatus::Replaced: {
        ScriptWriteResult written;
        written.backup = backup.backup;
        return written;
    }
    case ReplaceStatus::OwnerNotKept:
        return {ScriptWriteStatus::OwnerNotKept};
    case ReplaceStatus::FolderNotWritable:
        return {ScriptWriteStatus::FolderNotWritable};
    case ReplaceStatus::DiskFull:
        return {ScriptWriteStatus::DiskFull};
    // Every other replacement status is reported as a plain write failure.
    default:
        return {ScriptWriteStatus::WriteFailed};
    }
}

}  // namespace tavrimo
