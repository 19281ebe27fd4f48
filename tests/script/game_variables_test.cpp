#include <gtest/gtest.h>

#include "script/game_variables.h"
#include "test_support.h"

namespace tavrimo {
namespace {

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
        VariableCase{"inQuotesTheyStay", "seta name \"B\xE9o\"\n", "B\xE9o"}, VariableCase{"empty", "", std::nullopt}),
    [](const testing::TestParamInfo<VariableCase>& info) { return std::string(info.param.name); });

TEST(PlayerName, ofRealConfigurations)
{
    EXPECT_EQ(PlayerName(test::Fixture("wolfconfig_mp.cfg")), "WolfPlayer");
    EXPECT_EQ(PlayerName(test::Fixture("all-function-keys.cfg")), "!Solo");
    EXPECT_EQ(PlayerName(test::Fixture("nested-binds.cfg")), "^1Old^7Name");
}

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
        {"seta com_maxfps 99999999999\n", 85},
        {"seta com_maxfps 60\nseta com_maxfps 43\n", 43},
        {"seta com_maxfpsUnfocused 30\n", 85},
        {"", 85},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameMaxFps(c.config), c.fps) << c.config;
    EXPECT_EQ(GameMaxFps(test::Fixture("wolfconfig_mp.cfg")), 85);
}

}  // namespace
}  // namespace tavrimo
