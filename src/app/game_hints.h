#pragma once
// Hints about what the game will do to a name: the status bar shows them for
// the name box, a mark on each line of the frame list for its frame. They
// only inform; nothing the editor stores or writes changes.

#include <QString>
#include <string>

namespace tavrimo {

// The note on a frame's line: a sentence for each thing the game changes in
// the name document `nameRtf`, one a line; empty when it keeps the name as
// it is.
QString FrameHintNote(const std::string& nameRtf);

}  // namespace tavrimo
