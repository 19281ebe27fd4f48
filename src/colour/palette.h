#pragma once
// The nine colours a name can be written in. Constant: no file or setting
// changes it.

#include <array>
#include <optional>
#include <string_view>

#include "colour/coloured_text.h"

namespace tavrimo {

struct PaletteColour {
    std::string_view name;        // "Red" ... "RedOrig"
    char digit;                   // '1' ... '9'
    std::string_view code;        // "^1" ... "^9"
    ColourValue value;            // 0x00BBGGRR
    std::string_view tableEntry;  // ";\red255\green0\blue0": leading ';', no trailing one
    std::string_view button;      // objectName of the button that applies it
    std::string_view title;       // as the player reads it: "Red" ... "Light blue", "Dark red"
};

// In digit order: index i holds digit i + 1.
const std::array<PaletteColour, 9>& Palette();

// Black is the colour of text typed before any colour button is pressed.
inline constexpr ColourValue kBlack = 0x000000;

const PaletteColour* PaletteColourByDigit(std::string_view digit);
const PaletteColour* PaletteColourByDigit(char digit);
// Whole-string, case-sensitive comparison; no parsing of the numbers.
const PaletteColour* PaletteColourByTableEntry(std::string_view entry);
const PaletteColour* PaletteColourByValue(ColourValue value);

}  // namespace tavrimo
