#include <gtest/gtest.h>

#include "colour/game_name_check.h"

namespace tavrimo {
namespace {

using H = GameNameHint;

struct NameCase {
    const char* label;
    std::string codedName;
    std::vector<GameNameHint> hints;
    std::string keptName;
};

class CheckGameNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CheckGameNameTest, tellsWhatTheGameKeeps)
{
    const GameNameReport report = CheckGameName(GetParam().codedName);
    EXPECT_EQ(report.hints, GetParam().hints);
    EXPECT_EQ(report.keptName, GetParam().keptName);
    EXPECT_LE(report.keptName.size(), kLongestGameName);
}

const std::string k33(33, 'a');
const std::string k34(34, 'a');
const std::string k35(35, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckGameNameTest,
    ::testing::Values(
        NameCase{"plain35Bytes", k35, {}, k35},
        NameCase{"plain36BytesIsCut", k35 + "b", {H::Cut}, k35},
        NameCase{"coded35Bytes", "^1" + k33, {}, "^1" + k33},
        NameCase{"coded36BytesIsCut", "^1" + k34, {H::Cut}, "^1" + k33},
        NameCase{"codeFitsButNotItsLetter", k33 + "^2b", {H::Cut}, k33 + "^2"},
        NameCase{"codeThatDoesNotFit", k34 + "^2b", {H::Cut}, k34},
        NameCase{"backslashRefused", "^1a\\b", {H::Refused}, "UnnamedPlayer"},
        NameCase{"semicolonRefusedAndSplits", "^1a;b", {H::Refused, H::SplitsCommand}, "UnnamedPlayer"},
        NameCase{"quoteRefused", "^1a\"b", {H::Refused}, "UnnamedPlayer"},
        NameCase{"byteAbove127Removed", "^1J\xF6rg", {H::HighBytes}, "^1Jrg"},
        NameCase{"highBytesDoNotCount", std::string(3, '\xE9') + k35, {H::HighBytes}, k35},
        NameCase{"blackNameLosesItsCode", "^8Player", {H::BlackRemoved}, "Player"},
        NameCase{"blackRunTakesTheColourBefore", "^1ab^8cd", {H::BlackRemoved}, "^1abcd"},
        NameCase{"zeroIsBlackToo", "^0ab", {H::BlackRemoved}, "ab"},
        NameCase{"leadingBlanksDropped", "  ab", {H::Blanks}, "ab"},
        NameCase{"threeBlanksKept", "a   b", {}, "a   b"},
        NameCase{"fourthBlankDropped", "a     b", {H::Blanks}, "a   b"},
        NameCase{"blankAfterALeadingCodeStays", "^1 ab", {}, "^1 ab"},
        NameCase{"emptyName", "", {H::Unnamed}, "UnnamedPlayer"},
        NameCase{"allCodes", "^1^2", {H::Unnamed}, "UnnamedPlayer"},
        NameCase{"blackAlone", "^8", {H::BlackRemoved, H::Unnamed}, "UnnamedPlayer"},
        NameCase{"blanksAlone", "   ", {H::Blanks, H::Unnamed}, "UnnamedPlayer"},
        NameCase{"gameColours", "^5a^6b^9c", {H::GameColours}, "^5a^6b^9c"},
        NameCase{"paletteColoursTheGameDrawsAlike", "^1a^2b^3c^4d^7e", {}, "^1a^2b^3c^4d^7e"},
        NameCase{"finalCaretDropped", "^1ab^", {}, "^1ab"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(HintSentence, everyHintHasOne)
{
    for (GameNameHint hint : {H::Refused, H::SplitsCommand, H::HighBytes, H::Cut, H::BlackRemoved, H::Blanks,
                              H::Unnamed, H::GameColours})
        EXPECT_FALSE(HintSentence(hint).empty());
}

}  // namespace
}  // namespace tavrimo
