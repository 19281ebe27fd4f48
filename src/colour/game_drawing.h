#pragma once
// How the game draws a name it keeps: in white until a colour code, where a
// code is a caret and a letter or digit, and its colour is entry
// (character - '0') & 7 of the game's own table of eight. So ^5, ^6 and ^9
// are cyan, magenta and red there, and a caret before anything else is
// drawn as it is.

#include <array>
#include <string_view>

#include "colour/coloured_text.h"

namespace tavrimo {

// Black, red, green, yellow, blue, cyan, magenta, white.
const std::array<ColourValue, 8>& GameColourTable();

// The characters of `keptName` (as CheckGameName keeps it) in the colours
// the game draws them in.
ColouredText GameDrawnName(std::string_view keptName);

}  // namespace tavrimo
