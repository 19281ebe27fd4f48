#pragma once
// How a preview box shows a frame's name: in the editor's colours, or as the
// game shows it (the name the game keeps, in the game's own colours, on a
// dark ground). The main window's preview and the effects dialog's use it.

#include <QColor>
#include <string>

namespace tavrimo {

class RichTextBox;

// The dark the game draws names on.
inline constexpr QColor kGameGround(24, 24, 24);

// False when the game would leave the name as it was (a line with no word
// to set): the box keeps what it shows.
bool ShowFrameName(RichTextBox& box, const std::string& nameRtf, bool gameColours);

// The box's ground: the boxes' grey, or the dark the game draws names on.
void SetPreviewGround(RichTextBox& box, bool gameColours);

}  // namespace tavrimo
