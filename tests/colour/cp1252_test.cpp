/*
 * Tests the Windows-1252 conversions. Each of the 256 bytes must map to Unicode and back
 * unchanged, and characters outside the code page are refused. In UTF-8 input, an unmappable
 * character becomes "?" and a byte that is not valid UTF-8 passes through as it is.
 */
#include <gtest/gtest.h>

#include "colour/cp1252.h"

namespace tavrimo {
namespace {

TEST(Cp1252, everyByteSurvivesARoundTripThroughUnicode)
{
    for (int byte = 0; byte < 256; ++byte) {
        const auto back = cp1252::FromUnicode(cp1252::ToUnicode(static_cast<unsigned char>(byte)));
        ASSERT_TRUE(back.has_value()) << byte;
        EXPECT_EQ(*back, byte);
    }
}

TEST(Cp1252, mapsTheWindowsCharactersAndRefusesOthers)
{
    EXPECT_EQ(cp1252::ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(cp1252::ToUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(cp1252::FromUnicode(U'\u2122'), 0x99);
    EXPECT_FALSE(cp1252::FromUnicode(U'\u03A9').has_value());
    EXPECT_FALSE(cp1252::FromUnicode(U'\U0001F600').has_value());
}

TEST(Cp1252, convertsUtf8NamesKeepingInvalidBytes)
{
    EXPECT_EQ(cp1252::FromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
    EXPECT_EQ(cp1252::FromUtf8("\xCE\xA9"), "?");
    EXPECT_EQ(cp1252::FromUtf8("a\xE9z"), "a\xE9z");
    EXPECT_EQ(cp1252::ToUtf8("caf\xE9"), "caf\xC3\xA9");
}

}  // namespace
}  // namespace tavrimo
