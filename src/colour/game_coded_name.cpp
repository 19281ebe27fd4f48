/*
 * Reads a coded name the way the game does. Every caret that starts a game colour code sets the
 * current colour from the game's table, mapped onto the palette. A caret that starts no code stays
 * in the text as a character. The same code test counts the codes whose character lies outside the
 * digits 1 to 9.
 */
#include "colour/game_coded_name.h"

#include "colour/game_drawing.h"
#include "colour/palette.h"

namespace tavrimo {
namespace {

// The game's entry 0 is black, the palette's ^8; entries 1 to 7 share
// their digits with the palette.
ColourValue PaletteColourOfGameEntry(std::size_t entry)
{
    // Entry 0 is looked up under the digit '8'. Every other entry uses its own digit.
    return PaletteColourByDigit(entry == 0 ? '8' : static_cast<char>('0' + entry))->value;
}

bool StartsCode(std::string_view name, std::size_t at)
{
    // A caret at the very end, or before a character that is no game code, starts nothing and is
    // kept as text.
    return name[at] == '^' && at + 1 < name.size() && IsGameColourCode(name[at + 1]);
}

}  // namespace

std::optional<ShownCodedName> ColouredTextAsGameReads(std::string_view codedName)
{
    if (codedName.size() >= kLongestPosition)
        return std::nullopt;
    ShownCodedName shown;
    for (std::size_t i = 0; i < codedName.size(); ++i) {
        if (StartsCode(codedName, i)) {
            // The ++i moves past the code character, so the two bytes of the code add no
            // characters to the text.
            shown.currentColour = PaletteColourOfGameEntry(GameColourIndex(codedName[++i]));
            continue;
        }
        shown.text.push_back({codedName[i], shown.currentColour});
    }
    return shown;
}

std::size_t ColourCodesPaletteCannotShow(std::string_view codedName)
{
    std::size_t codes = 0;
    for (std::size_t i = 0; i < codedName.size(); ++i) {
        if (!StartsCode(codedName, i))
            continue;
        const char code = codedName[++i];
        // A code such as ^3 is not counted. A game code whose character is 0 or a letter is
        // counted.
        if (code < '1' || code > '9')
            ++codes;
    }
    return codes;
}

}  // namespace tavrimo
