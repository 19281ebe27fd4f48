/*
 * Checks PlayerName, which runs a configuration's commands the way the game would and gives the
 * value "name" is left with, and GameMaxFps, which reads com_maxfps with a default that depends on
 * the profile.
 */
#include <gtest/gtest.h>

#include <climits>

#include "script/game_variables.h"
#include "test_support.h"

namespace tavrimo {
namespace {

// value is nullopt when the file leaves "name" unset, and an empty string when it sets it to
// nothing.
struct VariableCase {
    const char* name;
    std::string_view config;
    std::optional<std::string> value;  // of "name"
};

class PlayerNameTest : public testing::TestWithParam<VariableCase> {};

TEST_P(PlayerNameTest, isWhatTheGameLeavesInTheVariable)
{
    EXPECT_EQ(PlayerName(GetParam().config), GetParam().value) << GetParam().config;
}

// Outside quotes the words of a value are joined by single blanks, bytes above 127 split words,
// and a semicolon ends a command; a set command with no value changes nothing. vstr runs the
// stored commands where it stands and stops on itself, reset goes back to the first value set
// since the last unset ("a, unset, c, d, reset" gives "c"), and "name b  c" sets the variable only
// once it exists. A zero byte ends the file.
INSTANTIATE_TEST_SUITE_P(
    Configurations, PlayerNameTest,
    testing::Values(
        VariableCase{"asTheGameWritesIt", "seta name \"^1Red^7White\"\r\n", "^1Red^7White"},
        VariableCase{"withoutQuotes", "seta name ^1Red\n", "^1Red"},
        VariableCase{"wordsJoinedBySingleBlanks", "seta name  Big   Bob \n", "Big Bob"},
        VariableCase{"blanksInsideQuotesKept", "seta name \"  Big   Bob \"\n", "  Big   Bob "},
        VariableCase{"quotedAndBareWordsTogether", "set name \"a  b\" c\n", "a  b c"},
        VariableCase{"theLastSettingCounts", "seta name \"first\"\nseta name \"second\"\r\n", "second"},
        VariableCase{"anySetCommandLetterCaseAside", "SETU NAME x\nsets Name y\n", "y"},
        VariableCase{"aSemicolonEndsTheCommand", "seta name x;seta name y\n", "y"},
        VariableCase{"aSemicolonInsideQuotesIsText", "seta name \"x;y\"\n", "x;y"},
        VariableCase{"aCommentedLineSetsNothing", "// seta name \"old\"\nseta name new // was old\n", "new"},
        VariableCase{"anotherVariableOrCommand", "seta name2 x\nsay seta name y\nseta names z\n", std::nullopt},
        VariableCase{"noValueOnlyPrints", "seta name\nseta name \"\"\n", ""},
        VariableCase{"nameAloneSetsNothing", "seta name\n", std::nullopt},
        VariableCase{"bytesBeyondAsciiSeparateWords", "seta name B\xE9o\n", "B o"},
        // The game drops bytes above 127 from the variables it sends.
        VariableCase{"inQuotesTheyAreDropped", "seta name \"^1Caf\xE9\"\n", "^1Caf"},
        VariableCase{"empty", "", std::nullopt},
        // Commands that change a variable without setting it.
        VariableCase{"vstrOfAVariableOfTheFile", "seta n1 \"set name ^1One\"\nvstr n1\n", "^1One"},
        VariableCase{"vstrRunsWhereItStands", "seta n1 \"set name a\"\nvstr n1\nseta name b\n", "b"},
        VariableCase{
            "vstrOfAToggle",
            "seta t1 \"set name A; set nx vstr t2\"\nseta t2 \"set name B; set nx vstr t1\"\nvstr t1\nvstr nx\n", "B"},
        VariableCase{"vstrOfAnUnknownVariable", "seta name a\nvstr nothing\n", "a"},
        VariableCase{"vstrThatRunsItselfStops", "set loop \"vstr loop\"\nset name a\nvstr loop\nset name b\n", "b"},
        VariableCase{"resetGoesBackToTheFirstValue", "seta name a\nseta name b\nreset name\n", "a"},
        VariableCase{"unsetRemovesIt", "seta name a\nunset name\n", std::nullopt},
        VariableCase{"unsetThenSetAgain", "seta name a\nunset name\nseta name c\nseta name d\nreset name\n", "c"},
        VariableCase{"theVariableAsACommand", "seta name a\nname b  c\n", "b c"},
        VariableCase{"theVariableAsACommandBeforeItExists", "name b\n", std::nullopt},
        VariableCase{"aZeroByteEndsTheFile", std::string_view("seta name a\n\0seta name b\n", 25), "a"}),
    [](const testing::TestParamInfo<VariableCase>& info) { return std::string(info.param.name); });

TEST(PlayerName, ofRealConfigurations)
{
    EXPECT_EQ(PlayerName(test::Fixture("wolfconfig_mp.cfg")), "WolfPlayer");
    EXPECT_EQ(PlayerName(test::Fixture("all-function-keys.cfg")), "!Solo");
    EXPECT_EQ(PlayerName(test::Fixture("nested-binds.cfg")), "^1Old^7Name");
}

// The value is cut to a whole number ("76.9" gives 76), text that is no number gives 0, numbers
// beyond int clamp to INT_MAX or INT_MIN, the last setting wins, and a longer name such as
// com_maxfpsUnfocused does not count. With no setting the profile's default applies: 85 for
// Original, 76 for OpenSource.
TEST(GameMaxFps, isTheLastWholeNumberSetOrEightyFive)
{
    const struct {
        std::string_view config;
        int fps;
    } cases[] = {
        {"seta com_maxfps \"125\"\r\n", 125},
        {"seta com_maxfps \"76.9\"\r\n", 76},
        {"seta com_maxfps 0\n", 0},
        {"seta com_maxfps \"-5\"\n", -5},
        {"seta com_maxfps abc\n", 0},
        {"seta com_maxfps 99999999999\n", INT_MAX},  // no frame cap
        {"seta com_maxfps -99999999999\n", INT_MIN},
        {"seta com_maxfps 1001\n", 1001},
        {"seta com_maxfps 60\nseta com_maxfps 43\n", 43},
        {"seta com_maxfpsUnfocused 30\n", 85},
        {"", 85},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameMaxFps(c.config), c.fps) << c.config;
    EXPECT_EQ(GameMaxFps(test::Fixture("wolfconfig_mp.cfg")), 85);
    EXPECT_EQ(GameMaxFps("", GameProfile::OpenSource), 76);
    EXPECT_EQ(GameMaxFps("seta com_maxfps 125\n", GameProfile::OpenSource), 125);
}

}  // namespace
}  // namespace tavrimo
