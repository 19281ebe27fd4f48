/*
 * Holds the fixed table of nine name colours and finds a colour in it by digit, by RTF
 * colour-table entry or by colour value. Palette builds the array once, on its first call, as a
 * function-local static, so every lookup returns a pointer into the same storage, which lives
 * until the program ends. Each lookup returns null when nothing matches.
 */
#include "colour/palette.h"

namespace tavrimo {

const std::array<PaletteColour, 9>& Palette()
{
    // Row order matters: PaletteColourByDigit indexes by digit minus '1', so row i must hold digit
    // i + 1.
    static const std::array<PaletteColour, 9> colours{{
        {"Red", '1', "^1", RgbColour(255, 0, 0), ";\\red255\\green0\\blue0", "redButton", "Red"},
        {"Green", '2', "^2", RgbColour(0, 255, 0), ";\\red0\\green255\\blue0", "greenButton", "Green"},
        {"Yellow", '3', "^3", RgbColour(255, 255, 0), ";\\red255\\green255\\blue0", "yellowButton", "Yellow"},
        {"Blue", '4', "^4", RgbColour(0, 0, 255), ";\\red0\\green0\\blue255", "blueButton", "Blue"},
        {"LtBlue", '5', "^5", RgbColour(0, 192, 192), ";\\red0\\green192\\blue192", "ltBlueButton", "Light blue"},
        {"Pink", '6', "^6", RgbColour(255, 128, 128), ";\\red255\\green128\\blue128", "pinkButton", "Pink"},
        {"White", '7', "^7", RgbColour(255, 255, 255), ";\\red255\\green255\\blue255", "whiteButton", "White"},
        {"Black", '8', "^8", RgbColour(0, 0, 0), ";\\red0\\green0\\blue0", "blackButton", "Black"},
        {"RedOrig", '9', "^9", RgbColour(192, 0, 0), ";\\red192\\green0\\blue0", "redOrigButton", "Dark red"},
    }};
    return colours;
}

const PaletteColour* PaletteColourByDigit(char digit)
{
    if (digit < '1' || digit > '9')
        return nullptr;
    // The range check above keeps the index within 0..8; for example '5' gives index 4, LtBlue.
    return &Palette()[static_cast<std::size_t>(digit - '1')];
}

const PaletteColour* PaletteColourByDigit(std::string_view digit)
{
    // Only a one-character string counts: "" or "10" give null.
    return digit.size() == 1 ? PaletteColourByDigit(digit.front()) : nullptr;
}

const PaletteColour* PaletteColourByTableEntry(std::string_view entry)
{
    // This is a linear scan, and the first row that matches wins.
    for (const auto& colour : Palette())
        if (colour.tableEntry == entry)
            return &colour;
    return nullptr;
}

const PaletteColour* PaletteColourByValue(ColourValue value)
{
    // Only an exact value matches: RgbColour(254, 0, 0) finds nothing.
    for (const auto& colour : Palette())
        if (colour.value == value)
            return &colour;
    return nullptr;
}

}  // namespace tavrimo
