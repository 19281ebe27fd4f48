#pragma once
// A script's frames read without the editor, as File > Open would enter
// them: each "set name" line's coded name and each "wait" line's delay make
// a frame, stored as the name box and the delay box would give it.

#include <QString>

#include "model/frame_list.h"

namespace tavrimo {

struct ScriptFrames {
    FrameList frames;
    QString error;  // empty when read; otherwise why, as the end of a sentence
    bool ok() const { return error.isEmpty(); }
};

ScriptFrames ReadScriptFrames(const QString& file);

}  // namespace tavrimo
