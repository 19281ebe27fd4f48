#pragma once
// Hints about what the game will do with a frame: the status bar shows them
// for the name and delay boxes (and for the script's size), a mark on each
// line of the frame list for its frame. They only inform; nothing the editor
// stores or writes changes.

#include <QString>

#include "model/frame_list.h"

namespace tavrimo {

// The note on a frame's line: a sentence for each thing the game changes in
// its name, and one when the game waits otherwise than the preview, one a
// line; empty when the game plays the frame as the editor shows it.
QString FrameHintNote(const AnimationFrame& frame);

// The same, less the note that the game draws some palette colours in its
// own shades: what the game changes in the frame's letters or timing.
QString FrameChangeNote(const AnimationFrame& frame);

}  // namespace tavrimo
