#pragma once
// What the effects' generators share: blanks, colours the game draws, and
// arithmetic that rounds towards minus infinity. Not part of the interface.

#include <algorithm>

#include "colour/coloured_text.h"
#include "colour/palette.h"

namespace tavrimo::effect_text {

inline constexpr ColourValue kWhite = RgbColour(255, 255, 255);
inline constexpr ColourValue kYellow = RgbColour(255, 255, 0);

inline bool IsBlank(const ColouredChar& c) { return c.byte == ' '; }

inline bool GameDraws(ColourValue colour) { return colour != kBlack && PaletteColourByValue(colour) != nullptr; }

// Floor division and a remainder that is never negative.
inline long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
inline long long Mod(long long a, long long b) { return a - FloorDiv(a, b) * b; }

// Letter i (blanks not counted) of `text` in the colour colourOf(i, own).
template <typename ColourOf> ColouredText Recoloured(const ColouredText& text, ColourOf&& colourOf)
{
    ColouredText out = text;
    long long i = 0;
    for (ColouredChar& c : out)
        if (!IsBlank(c))
            c.colour = colourOf(i++, c.colour);
    return out;
}

}  // namespace tavrimo::effect_text
