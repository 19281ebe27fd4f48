#include <gtest/gtest.h>

#include "colour/coded_name.h"
#include "colour/colours_in_words.h"

namespace tavrimo {
namespace {

struct WordsRow {
    const char* codedName;  // the name as the game's console takes it
    const char* words;
};

class ColoursInWordsTest : public ::testing::TestWithParam<WordsRow> {};

TEST_P(ColoursInWordsTest, spellsEachRunAfterItsColour)
{
    const auto name = ColouredTextFromCodedName(GetParam().codedName);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(ColoursInWords(name->text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Names, ColoursInWordsTest,
                         ::testing::Values(WordsRow{"^1Wolf^7ie", "Red: Wolf, white: ie"},
                                           WordsRow{"^1Wolf", "Red: Wolf"}, WordsRow{"", ""},
                                           // One colour given twice is one run; a run may be one letter.
                                           WordsRow{"^2ab^2cd^3e", "Green: abcd, yellow: e"},
                                           // Names of two words keep their case after the first run.
                                           WordsRow{"^5a^9b^5c", "Light blue: a, dark red: b, light blue: c"},
                                           WordsRow{"^9a^4b^6c^8d", "Dark red: a, blue: b, pink: c, black: d"},
                                           // Spaces and punctuation belong to their run.
                                           WordsRow{"^1A B^7, C", "Red: A B, white: , C"}));

// Text typed before any colour, or in no palette colour at all.
TEST(ColoursInWords, automaticIsBlackAndUnknownIsSaidSo)
{
    EXPECT_EQ(ColoursInWords({{'a', kAutomaticColour}, {'b', RgbColour(255, 0, 0)}}), "Black: a, red: b");
    EXPECT_EQ(ColoursInWords({{'a', RgbColour(1, 2, 3)}, {'b', RgbColour(1, 2, 3)}}), "Other colour: ab");
}

// The letters pass as the Windows-1252 bytes they are.
TEST(ColoursInWords, keepsWindows1252Bytes)
{
    EXPECT_EQ(ColoursInWords({{'\xE9', RgbColour(255, 255, 255)}, {'\x80', RgbColour(255, 255, 255)}}),
              "White: \xE9\x80");
}

}  // namespace
}  // namespace tavrimo
