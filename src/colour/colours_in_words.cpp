/*
 * Spells out a coloured name with its colour titles. Each change of colour starts a new run, and
 * the run's title goes before its letters.
 */
#include "colour/colours_in_words.h"

#include <cctype>
#include <string_view>

#include "colour/palette.h"

namespace tavrimo {
namespace {

std::string_view ColourTitle(ColourValue colour)
{
    // The automatic colour is read as black, since the boxes draw it that way.
    if (colour == kAutomaticColour)
        colour = kBlack;
    const PaletteColour* known = PaletteColourByValue(colour);
    return known ? known->title : std::string_view("other colour");
}

// Only the first word of the sentence is capitalised: "Red: a, dark red: b".
std::string Lowered(std::string_view title)
{
    std::string lowered(title);
    for (char& c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

}  // namespace

std::string ColoursInWords(const ColouredText& name)
{
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A run starts at the first character, and wherever the colour differs from the character
        // before it. For "Wolfie" with "Wolf" red and "ie" white, the result is "Red: Wolf, white:
        // ie".
        const bool runStarts = i == 0 || name[i].colour != name[i - 1].colour;
        if (runStarts) {
            std::string title = Lowered(ColourTitle(name[i].colour));
            if (i == 0)
                title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
            else
                words += ", ";
            words += title + ": ";
        }
        words += name[i].byte;
    }
    return words;
}

}  // namespace tavrimo
