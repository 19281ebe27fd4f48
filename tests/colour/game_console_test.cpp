#include <gtest/gtest.h>

#include "colour/game_console.h"

namespace tavrimo::console {
namespace {

struct SplitCase {
    const char* label;
    std::string text;
    std::vector<std::string> commands;
    bool openComment;
};

class SplitCommandsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandsTest, cutsWhereTheGameCuts)
{
    const Commands split = SplitCommands(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(split.commands.begin(), split.commands.end()), GetParam().commands);
    EXPECT_EQ(split.openComment, GetParam().openComment);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandsTest,
    ::testing::Values(
        SplitCase{"linesAndSemicolons", "a;b\r\nc\nd", {"a", "b", "", "c", "d"}, false},
        SplitCase{"quotesHideSemicolonsNotLineBreaks", "a \";\" b;c \"d\ne", {"a \";\" b", "c \"d", "e"}, false},
        SplitCase{"quotesCountAgainInEachCommand", "a\";b\nc;d", {"a\";b", "c", "d"}, false},
        SplitCase{"lineCommentHidesSemicolons", "a//b;c\nd", {"a//b;c", "d"}, false},
        SplitCase{"lineCommentInQuotesIsText", "a\"//\";b", {"a\"//\"", "b"}, false},
        SplitCase{"blockCommentSpansLines", "a/*b\nc*/d", {"a/*b\nc*", "d"}, false},
        SplitCase{"blockCommentEndInQuotesIsText", "a/*\"*/\"*/b", {"a/*\"*/\"*", "b"}, false},
        SplitCase{"openBlockComment", "a/*b;c\nd", {"a/*b;c\nd"}, true},
        SplitCase{"longCommandLosesOneByte", std::string(1023, 'a') + "bc", {std::string(1023, 'a'), "c"}, false},
        SplitCase{"exactly1023", std::string(1023, 'a') + ";b", {std::string(1023, 'a'), "b"}, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SplitWords, wordsGapsAndTail)
{
    const Words words = SplitWords("  set\tname  \"a  b\"c/*x*/d\xE9"
                                   "e // f");
    std::vector<std::string> texts;
    std::vector<std::string_view> gaps;
    for (const Word& word : words.words) {
        texts.push_back(word.text);
        gaps.push_back(word.gapBefore);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"set", "name", "a  b", "c", "d", "e"}));
    EXPECT_EQ(gaps, (std::vector<std::string_view>{"  ", "\t", "  ", "", "/*x*/", "\xE9"}));
    EXPECT_TRUE(words.words[2].quoted);
    EXPECT_FALSE(words.words[3].quoted);
    EXPECT_EQ(words.tail, " // f");
    EXPECT_TRUE(words.comment);
    EXPECT_EQ(JoinWords(words.words, 2), "a  b c d e");
}

TEST(SplitWords, keepsTheMostACommandHolds)
{
    std::string command;
    for (int i = 0; i < 300; ++i)
        command += "w ";
    const Words words = SplitWords(command);
    EXPECT_EQ(words.words.size(), kMostWords);
    EXPECT_EQ(words.tail, std::string_view(command).substr(2 * kMostWords - 1));
}

TEST(ReadInt, asAtoi)
{
    int value = -1;
    EXPECT_TRUE(ReadInt(" \t+12x", value));
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(ReadInt("x12", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(ReadInt("-2147483648", value));
    EXPECT_EQ(value, -2147483647 - 1);
    EXPECT_FALSE(ReadInt("-2147483649", value));
    EXPECT_FALSE(ReadInt("2147483648", value));
}

}  // namespace
}  // namespace tavrimo::console
