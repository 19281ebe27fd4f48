#pragma once
// How the game draws a name it keeps: in white until a colour code, where a
// code is a caret and a letter or digit, and its colour is entry
// (character - '0') & 7 of the game's own table of eight. So ^5, ^6 and ^9
// are cyan, magenta and red there, and a caret before anything else is
// drawn as it is.

#include <array>
#include <optional>
#include <string_view>

#include "colour/ascii.h"
#include "colour/coloured_text.h"

namespace tavrimo {

// The character after a caret that makes a colour code, and the entry of
// the table it picks (0, black, for ^0, ^8, h, p and x in either case).
inline bool IsGameColourCode(char c) { return ascii::IsLetter(c) || ascii::IsDigit(c); }
inline std::size_t GameColourIndex(char code) { return (static_cast<unsigned char>(code) - '0') & 7; }

// Black, red, green, yellow, blue, cyan, magenta, white.
const std::array<ColourValue, 8>& GameColourTable();

// The characters of `keptName` (as CheckGameName keeps it) in the colours
// the game draws them in.
ColouredText GameDrawnName(std::string_view keptName);

// What the game draws for a frame's name document: the name it keeps (or
// "UnnamedPlayer" for a name too long to convert), in its colours; nothing
// when the game leaves the name as it was (a line with no word to set).
std::optional<ColouredText> GameShownName(std::string_view nameRtf);

}  // namespace tavrimo
