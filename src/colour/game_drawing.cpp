/*
 * Turns a frame's name document into the coloured characters the game would draw. GameShownName
 * converts the document to a coded name and lets CheckGameName decide what the game keeps.
 * GameDrawnName then walks those kept bytes and switches colour at each caret code, using the
 * fixed table of eight.
 */
#include "colour/game_drawing.h"

#include <string>

#include "colour/coded_name.h"
#include "colour/game_name_check.h"

namespace tavrimo {

const std::array<ColourValue, 8>& GameColourTable()
{
    static const std::array<ColourValue, 8> table{
        RgbColour(0, 0, 0),   RgbColour(255, 0, 0),   RgbColour(0, 255, 0),   RgbColour(255, 255, 0),
        RgbColour(0, 0, 255), RgbColour(0, 255, 255), RgbColour(255, 0, 255), RgbColour(255, 255, 255),
    };
    return table;
}

ColouredText GameDrawnName(std::string_view keptName)
{
    ColouredText drawn;
    // Entry 7, white, until the first code.
    ColourValue colour = GameColourTable()[7];
    for (std::size_t i = 0; i < keptName.size(); ++i) {
        const char c = keptName[i];
        // A code uses up both bytes. A caret at the end, or before anything but a letter or digit,
        // is drawn as it is.
        if (c == '^' && i + 1 < keptName.size() && IsGameColourCode(keptName[i + 1])) {
            colour = GameColourTable()[GameColourIndex(keptName[i + 1])];
            ++i;
            continue;
        }
        drawn.push_back({c, colour});
    }
    return drawn;
}

std::optional<ColouredText> GameShownName(std::string_view nameRtf)
{
    const CodedNameResult coded = CodedNameFromRtf(nameRtf);
    // A name CodedNameFromRtf cannot convert falls back to UnnamedPlayer. An empty kept name means
    // the game left the old name in place.
    const std::string kept = coded.ok() ? CheckGameName(coded.codedName).keptName : std::string(kUnnamedPlayer);
    if (kept.empty())
        return std::nullopt;
    return GameDrawnName(kept);
}

}  // namespace tavrimo
