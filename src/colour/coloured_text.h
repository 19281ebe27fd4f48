#pragma once
// A name as the editor holds it: one Windows-1252 byte per character, each
// with the colour it is drawn in. Everything in the core that deals with
// coloured names speaks in these terms; the window converts to and from Qt.

#include <cstdint>
#include <vector>

namespace tavrimo {

// 0x00BBGGRR, red in the lowest byte.
using ColourValue = std::uint32_t;

// The rich-text "automatic" colour (colour-table entry 0). The top byte is
// never set in a real colour value, so it cannot clash with one.
inline constexpr ColourValue kAutomaticColour = 0xFF000000u;

inline constexpr ColourValue RgbColour(int red, int green, int blue)
{
    return static_cast<ColourValue>(red & 0xFF) | (static_cast<ColourValue>(green & 0xFF) << 8)
        | (static_cast<ColourValue>(blue & 0xFF) << 16);
}
inline constexpr int RedOf(ColourValue c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(ColourValue c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int BlueOf(ColourValue c) { return static_cast<int>((c >> 16) & 0xFF); }

struct ColouredChar {
    char byte;  // Windows-1252
    ColourValue colour;
    friend bool operator==(const ColouredChar&, const ColouredChar&) = default;
};

using ColouredText = std::vector<ColouredChar>;

}  // namespace tavrimo
