#pragma once
// The animation script: three comment lines, then a "set name " line and a
// "wait " line per frame, each ended by CR LF, in Windows-1252, nothing
// quoted or escaped.

#include <filesystem>
#include <string>
#include <vector>

#include "model/frame_list.h"
#include "script/file_system.h"
#include "script/save_refusal.h"

namespace tavrimo {

struct ScriptText {
    std::string bytes;
    int failedFrame = 0;  // 1-based number of the frame whose name did not convert
    // The first frame Save refuses (see save_refusal.h), 1-based, with its
    // coded name and why; the bytes are written all the same.
    int refusedFrame = 0;
    std::string refusedName;
    FrameCheck refusal;
    bool ok() const { return failedFrame == 0; }
};

// The script's bytes; stops at the first frame whose name does not convert.
ScriptText BuildScript(const std::vector<AnimationFrame>& frames);

enum class ScriptWriteStatus {
    Written,
    NoFile,             // no file named: nothing to do
    ReservedName,       // the game configuration or its temporary file, by any of its names
    ConversionFailed,   // a frame's name did not convert; nothing written
    UnusableFileName,   // the bind line could not carry the file name; nothing written
    FrameRefused,       // a frame the game would not run as it stands; nothing written
    NotWritable,        // the existing script may not be replaced
    WriteFailed,        // the new script could not be written or put in place
    FolderNotWritable,  // no file may be created in the script's folder; nothing written
    DiskFull,           // the new script found no room on the disk; nothing written
    OwnerNotKept,       // the existing script belongs to a user or group that this user cannot give
                        // a new script to; nothing written
    BackupFailed,       // the file is no script of ours and its content could not be kept; nothing written
};

struct ScriptWriteResult {
    ScriptWriteStatus status = ScriptWriteStatus::Written;
    int failedFrame = 0;                                      // the frame that did not convert, or that was refused
    std::string codedName = {};                               // FrameRefused: that frame's coded name
    FrameCheck refusal = {};                                  // FrameRefused: why
    FileNameProblem fileNameProblem = FileNameProblem::None;  // UnusableFileName: why
    std::filesystem::path backup = {};                        // Written: where the replaced file's content is kept
    bool ok() const { return status == ScriptWriteStatus::Written; }
};

// Writes beside the script and replaces it in one step, so a failure leaves
// the previous script as it was and no temporary file behind. Nothing is
// written when the game could not run the script as the editor shows it. A
// script that is a symbolic link stays one: the file it leads to is
// replaced, in its own directory. A file the editor did not write keeps its
// content beside it first (script_backup.h).
ScriptWriteResult WriteScript(const std::filesystem::path& script, const std::vector<AnimationFrame>& frames,
                              const FileSystem& files = RealFileSystem());

}  // namespace tavrimo
