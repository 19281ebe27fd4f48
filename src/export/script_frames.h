#pragma once
// A script's frames read without the editor, as File > Open would enter
// them: each "set name" line's coded name and each "wait" line's delay make
// a frame, stored as the name box and the delay box would give it.

#include <QString>

#include "model/frame_list.h"
#include "script/script_reader.h"

namespace tavrimo {

struct ScriptFrames {
    FrameList frames;
    bool isFolder = false;
    QString openError;      // the system's words when the file could not be opened
    ScriptReadResult read;  // where and why reading stopped
    bool ok() const { return !isFolder && openError.isEmpty() && read.ok(); }
};

ScriptFrames ReadScriptFrames(const QString& file);

}  // namespace tavrimo
