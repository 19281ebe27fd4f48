#pragma once
// A coded name read as the game reads it, for pasting: every code the game
// knows takes the palette colour closest to the one the game draws, and a
// caret that starts no code stays a character. Opening a script keeps its
// own, stricter reading (coded_name.h); this one tells what that drops.

#include <cstddef>
#include <optional>
#include <string_view>

#include "colour/coded_name.h"

namespace tavrimo {

// ^ and a letter or digit picks entry (c - '0') & 7 of the game's table;
// each entry becomes its palette colour (red for ^1, ^9 and ^A alike, light
// blue for the game's cyan, pink for its magenta, black for ^0 and ^8).
// Text before the first code is black, as typed. Refuses a name of
// kLongestPosition characters or more.
std::optional<ShownCodedName> ColouredTextAsGameReads(std::string_view codedName);

// The codes the game draws in a colour that the palette's digits cannot
// write (^0 and a caret before a letter), which Open drops.
std::size_t ColourCodesPaletteCannotShow(std::string_view codedName);

}  // namespace tavrimo
