#include <gtest/gtest.h>

#include "colour/game_drawing.h"

namespace tavrimo {
namespace {

// "r:ab w:c": each run of one colour as the game table's initial and its characters.
std::string Runs(const ColouredText& text)
{
    static constexpr char kInitials[] = "krgybcmw";
    std::string out;
    ColourValue current = 0xFFFFFFFFu;
    for (const ColouredChar& c : text) {
        if (c.colour != current) {
            current = c.colour;
            char initial = '?';
            for (std::size_t i = 0; i < 8; ++i)
                if (GameColourTable()[i] == c.colour)
                    initial = kInitials[i];
            out += out.empty() ? "" : " ";
            out += initial;
            out += ':';
        }
        out += c.byte;
    }
    return out;
}

TEST(GameDrawnName, followsTheGamesTableOfEight)
{
    const struct {
        std::string_view kept;
        std::string_view drawn;
    } cases[] = {
        {"Bob", "w:Bob"},
        {"^1Red^7White", "r:Red w:White"},
        {"^5a^6b^9c", "c:a m:b r:c"},  // light blue, pink and dark red as the game draws them
        {"^1a^2b^3c^4d^7e", "r:a g:b y:c b:d w:e"},
        {"^ia^Bb", "r:a g:b"},  // letters are codes too: ('i' - '0') & 7 is 1
        {"a^!b^", "w:a^!b^"},   // a caret before anything else, or last, is drawn
        {"^1^2x", "g:x"},
        {"^1", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Runs(GameDrawnName(c.kept)), c.drawn) << c.kept;
}

}  // namespace
}  // namespace tavrimo
