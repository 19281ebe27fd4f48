#pragma once
// The animation script: three comment lines, then a "set name " line and a
// "wait " line per frame, each ended by CR LF, in Windows-1252, nothing
// quoted or escaped.

#include <filesystem>
#include <string>
#include <vector>

#include "app/model/frame_list.h"
#include "script/file_system.h"

namespace tavrimo {

struct ScriptText {
    std::string bytes;
    int failedFrame = 0;  // 1-based number of the frame whose name did not convert
    bool ok() const { return failedFrame == 0; }
};

// The script's bytes; stops at the first frame whose name does not convert.
ScriptText BuildScript(const std::vector<AnimationFrame>& frames);

enum class ScriptWriteStatus {
    Written,
    NoFile,           // no file named: nothing to do
    ReservedName,     // the game configuration or its temporary file, by any of its names
    ConversionFailed, // a frame's name did not convert; nothing written
    NotWritable,      // the existing script may not be replaced
    WriteFailed,      // the new script could not be written or put in place
};

struct ScriptWriteResult {
    ScriptWriteStatus status = ScriptWriteStatus::Written;
    int failedFrame = 0;
    bool ok() const { return status == ScriptWriteStatus::Written; }
};

// Writes beside the script and replaces it in one step, so a failure leaves
// the previous script as it was and no temporary file behind.
ScriptWriteResult WriteScript(const std::filesystem::path& script, const std::vector<AnimationFrame>& frames,
                              const FileSystem& files = RealFileSystem());

}  // namespace tavrimo
