/*
 * Checks IsGameKeyName against the key names the game's bind accepts, and ClosestKeyNames, which
 * suggests real key names for a wrong one.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "script/game_keys.h"

namespace tavrimo {
namespace {

struct KeyNameCase {
    const char* name;
    bool known;
};

class GameKeyNameTest : public ::testing::TestWithParam<KeyNameCase> {};

TEST_P(GameKeyNameTest, asTheGamesBindReadsIt) { EXPECT_EQ(IsGameKeyName(GetParam().name), GetParam().known); }

// Names compare case aside and a single character is a key. "0x" with hex digits is a key only
// with a lowercase x and a value up to 0xFF, leading zeros allowed, as "0x0000000000041" shows;
// trailing blanks, combinations such as "CTRL+F3", and F16 are unknown.
INSTANTIATE_TEST_SUITE_P(Names, GameKeyNameTest,
                         ::testing::Values(KeyNameCase{"F3", true}, KeyNameCase{"f3", true}, KeyNameCase{"F15", true},
                                           KeyNameCase{"F16", false}, KeyNameCase{"CTRL+F3", false},
                                           KeyNameCase{"CTRL", true}, KeyNameCase{"kp_enter", true},
                                           KeyNameCase{"MWHEELDOWN", true}, KeyNameCase{"MOUSE6", false},
                                           KeyNameCase{"SEMICOLON", true}, KeyNameCase{"x", true},
                                           KeyNameCase{"~", true}, KeyNameCase{"0x00", true}, KeyNameCase{"0xff", true},
                                           KeyNameCase{"0xFF", true}, KeyNameCase{"0x100", false},
                                           KeyNameCase{"0X10", false}, KeyNameCase{"0x", false},
                                           KeyNameCase{"0xg1", false}, KeyNameCase{"0x0000000000041", true},
                                           KeyNameCase{"", false}, KeyNameCase{"F3 ", false}, KeyNameCase{"xy", false}),
                         [](const auto& info) {
                             // Test names take only letters, digits and underscores, so every
                             // other character of the key becomes '_'.
                             std::string label;
                             for (const char c : std::string(info.param.name))
                                 label += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return "k" + label + (info.param.known ? "_known" : "_unknown");
                         });

TEST(ClosestKeyNames, nearestFirstLetterCaseAside)
{
    // The second argument caps how many names come back; without it three came back here, nearest
    // first, with CTRL for "ctrl+f3" since letter case is set aside.
    EXPECT_EQ(ClosestKeyNames("F16", 1), std::vector<std::string>{"F1"});
    const std::vector<std::string> closest = ClosestKeyNames("ctrl+f3");
    ASSERT_EQ(closest.size(), 3u);
    EXPECT_EQ(closest.front(), "CTRL");
    EXPECT_EQ(ClosestKeyNames("ENTR").front(), "ENTER");
    EXPECT_EQ(ClosestKeyNames("kpenter").front(), "KP_ENTER");
    // Even a very long input yields only real key names.
    for (const std::string& name : ClosestKeyNames(std::string(100000, 'q')))
        EXPECT_TRUE(IsGameKeyName(name)) << name;
}

}  // namespace
}  // namespace tavrimo
