#pragma once
// What assistive technology reads of the editor's own controls, beyond what
// Qt's interfaces say by themselves: the frame list as a list of frames, one
// item a line, and the preview as the frame it shows when asked, not as text
// that changes on every step of the animation.

#include <QString>

#include "colour/palette.h"

namespace tavrimo {

// Once per program, before the first window: QAccessible asks it first.
void InstallAccessibleInterfaces();

class RichTextBox;

// While `box` has the focus, a move of its caret to another line tells
// assistive technology that line's item has the focus.
void FollowCaretLine(RichTextBox* box);

// "Frame 3 of 12: ^1Red^7White, delay 25": `spoken` after the frame's place.
QString SpokenFrame(int number, int count, const QString& spoken);

// "Red, ^1": a colour as a button names it.
QString SpokenColour(const PaletteColour& colour);

}  // namespace tavrimo
