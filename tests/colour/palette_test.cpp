/*
 * Checks the nine-colour palette. Each digit from '1' to '9' has a name, a "^digit" code, a colour
 * value, an RTF colour table entry and a button name. Looking a colour up by digit, by table entry
 * or by value must return the same entry, compared as a pointer. Further tests check the palette's
 * order, that its values and entries are distinct, and that lookups reject anything that is not an
 * exact match.
 */
#include <gtest/gtest.h>

#include <set>

#include "colour/palette.h"

namespace tavrimo {
namespace {

struct PaletteRow {
    char digit;
    const char* name;
    ColourValue value;
    const char* tableEntry;
    const char* button;
};

class PaletteRowTest : public ::testing::TestWithParam<PaletteRow> {};

TEST_P(PaletteRowTest, rowHoldsItsFourFaces)
{
    const PaletteRow& row = GetParam();
    // The char overload. The string_view overload is tested further down.
    const PaletteColour* colour = PaletteColourByDigit(row.digit);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->name, row.name);
    EXPECT_EQ(colour->code, std::string("^") + row.digit);
    EXPECT_EQ(colour->value, row.value);
    EXPECT_EQ(colour->tableEntry, row.tableEntry);
    EXPECT_EQ(colour->button, row.button);
    // Compared as pointers: all three lookups must land on the very same palette entry.
    EXPECT_EQ(PaletteColourByTableEntry(row.tableEntry), colour);
    EXPECT_EQ(PaletteColourByValue(row.value), colour);
}

// Values are 0x00BBGGRR: red in the lowest byte.
INSTANTIATE_TEST_SUITE_P(
    AllNine, PaletteRowTest,
    ::testing::Values(PaletteRow{'1', "Red", 0x0000FF, ";\\red255\\green0\\blue0", "redButton"},
                      PaletteRow{'2', "Green", 0x00FF00, ";\\red0\\green255\\blue0", "greenButton"},
                      PaletteRow{'3', "Yellow", 0x00FFFF, ";\\red255\\green255\\blue0", "yellowButton"},
                      PaletteRow{'4', "Blue", 0xFF0000, ";\\red0\\green0\\blue255", "blueButton"},
                      PaletteRow{'5', "LtBlue", 0xC0C000, ";\\red0\\green192\\blue192", "ltBlueButton"},
                      PaletteRow{'6', "Pink", 0x8080FF, ";\\red255\\green128\\blue128", "pinkButton"},
                      PaletteRow{'7', "White", 0xFFFFFF, ";\\red255\\green255\\blue255", "whiteButton"},
                      PaletteRow{'8', "Black", 0x000000, ";\\red0\\green0\\blue0", "blackButton"},
                      PaletteRow{'9', "RedOrig", 0x0000C0, ";\\red192\\green0\\blue0", "redOrigButton"}));

TEST(Palette, isInDigitOrderWithDistinctFaces)
{
    // The sets keep only distinct values and entries. Their sizes below show that no two colours
    // share either one.
    std::set<ColourValue> values;
    std::set<std::string_view> entries;
    char digit = '1';
    for (const PaletteColour& colour : Palette()) {
        // Palette() must yield the colours in digit order, starting at '1'.
        EXPECT_EQ(colour.digit, digit++);
        values.insert(colour.value);
        entries.insert(colour.tableEntry);
    }
    EXPECT_EQ(values.size(), 9u);
    EXPECT_EQ(entries.size(), 9u);
}

TEST(Palette, lookUpByDigitRefusesAnythingButOneToNine)
{
    // Only a text of exactly one character from '1' to '9' is accepted. A caret, a leading blank,
    // a second digit and the empty text all give nullptr.
    for (std::string_view text : {"0", "a", "^", "", "12", " 1"})
        EXPECT_EQ(PaletteColourByDigit(text), nullptr) << "'" << text << "'";
    EXPECT_EQ(PaletteColourByDigit(std::string_view("9"))->name, "RedOrig");
}

TEST(Palette, lookUpByEntryComparesWholeTextExactly)
{
    // A trailing blank, swapped colour words, a missing leading ';', upper-case words and a value
    // not in the palette must all miss.
    for (std::string_view entry : {";\\red255\\green0\\blue0 ", ";\\green0\\red255\\blue0", "\\red255\\green0\\blue0",
                                   ";\\RED255\\green0\\blue0", ";\\red128\\green0\\blue0"})
        EXPECT_EQ(PaletteColourByTableEntry(entry), nullptr) << entry;
}

}  // namespace
}  // namespace tavrimo
