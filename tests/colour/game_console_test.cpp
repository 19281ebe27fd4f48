/*
 * Tests how console text is cut into commands and words, matching the game. A semicolon or line
 * break ends a command unless quotes or a comment hide it, a command is cut at kLongestCommand
 * bytes, and a block comment can stay open into the next command. SplitByRescanning is a slow
 * reference; LongLineTest builds long repeating lines and requires SplitCommands to give the same
 * result. SplitWords, JoinWords and ReadInt are tested last.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "colour/game_console.h"

namespace tavrimo::console {
namespace {

struct SplitCase {
    const char* label;
    std::string text;
    std::vector<std::string> commands;
    // True when a block comment is still open at the end of the text.
    bool openComment;
};

class SplitCommandsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandsTest, cutsWhereTheGameCuts)
{
    const Commands split = SplitCommands(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(split.commands.begin(), split.commands.end()), GetParam().commands);
    EXPECT_EQ(split.openComment, GetParam().openComment);
}

// In longCommandLosesOneByte the command stops at 1023 bytes, and the byte at the cut ("b") is
// skipped as if it were a separator, so "c" starts the next command.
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
        SplitCase{"exactly1023", std::string(1023, 'a') + ";b", {std::string(1023, 'a'), "b"}, false},
        // The scan of a cut command runs on past the cut: a comment it opens
        // there stays open for the next command unless the scan found an end.
        SplitCase{"cutInsideOpenComment", std::string(1022, 'a') + "/*;b", {std::string(1022, 'a') + "/", ";b"}, true},
        SplitCase{"cutInsideClosedComment",
                  std::string(1022, 'a') + "/*;b*/c",
                  {std::string(1022, 'a') + "/", "", "b*/c"},
                  false},
        SplitCase{"quotesPastTheCutCountAgain",
                  std::string(1023, 'a') + "\"x;y\n",
                  {std::string(1023, 'a'), "x", "y"},
                  false},
        SplitCase{
            "firstCommandOfACutLine", std::string(1023, 'a') + "x//y\nz", {std::string(1023, 'a'), "//y", "z"}, false}),
    [](const auto& info) { return std::string(info.param.label); });

// The game's own way, scanning each command to its end however far past the
// cut: slow on long lines, plain to read.
Commands SplitByRescanning(std::string_view text)
{
    // The comment flags outlive a single command: an open block comment carries into the next one,
    // and a line comment ends only at a line break.
    Commands result;
    bool line = false;
    bool block = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::string_view rest = text.substr(start);
        std::size_t end = 0;
        // The quote count restarts for each command. An odd count means inside quotes, where
        // comment markers and ";" are text, but a line break still ends the command.
        int quotes = 0;
        for (; end < rest.size(); ++end) {
            const char c = rest[end];
            quotes += c == '"';
            if (quotes % 2 == 0) {
                const char next = end + 1 < rest.size() ? rest[end + 1] : '\0';
                if (!block && c == '/' && next == '/') {
                    line = true;
                } else if (!line && c == '/' && next == '*') {
                    block = true;
                } else if (block && c == '*' && next == '/') {
                    block = false;
                    ++end;
                    break;
                }
                if (!line && !block && c == ';')
                    break;
            }
            if (!block && (c == '\n' || c == '\r')) {
                line = false;
                break;
            }
        }
        // The cut happens only after the full scan, so the comment flags reflect text beyond the
        // cut, as in cutInsideOpenComment.
        end = std::min(end, kLongestCommand);
        result.commands.push_back(rest.substr(0, end));
        // Skips the byte that ended the command (or the byte at the cut). At the end of the text
        // there is nothing to skip.
        start += end == rest.size() ? end : end + 1;
    }
    result.openComment = block;
    return result;
}

// Long lines built from pieces that open and close comments and quotes at
// places on either side of the cuts.
class LongLineTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(LongLineTest, splitsAsRescanningWould)
{
    // Forty repetitions make the cuts fall at many different offsets within the pieces.
    std::string text;
    for (int round = 0; round < 40; ++round)
        for (const std::string& piece : GetParam())
            text += piece;
    const Commands fast = SplitCommands(text);
    const Commands slow = SplitByRescanning(text);
    EXPECT_EQ(fast.commands, slow.commands);
    EXPECT_EQ(fast.openComment, slow.openComment);
    ASSERT_FALSE(fast.commands.empty());
    // The call with 1 as its second argument must still give the same first command as the full
    // split.
    EXPECT_EQ(SplitCommands(text, 1).commands.front(), slow.commands.front());
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, LongLineTest,
    ::testing::Values(std::vector<std::string>{std::string(700, 'a'), "/*", std::string(500, 'b'), ";"},
                      std::vector<std::string>{std::string(1500, 'a'), "/*", std::string(900, 'b'), "*/", "\""},
                      std::vector<std::string>{std::string(333, 'a'), "//", ";\"", "\n", "\r/"},
                      std::vector<std::string>{std::string(1021, 'q'), "\"/*\"", "*/;", "//"},
                      std::vector<std::string>{std::string(2047, 'z'), "/", "*", "\n"}));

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
    // Joins from the third word on with single spaces, dropping the original gaps.
    EXPECT_EQ(JoinWords(words.words, 2), "a  b c d e");
}

// Words sit at offsets 0, 2, 4 and so on, so the last kept word ends at 2*kMostWords-1. For
// example, with 3 kept words the tail would start at offset 5, the space after the third "w".
TEST(SplitWords, keepsTheMostACommandHolds)
{
    std::string command;
    for (int i = 0; i < 300; ++i)
        command += "w ";
    const Words words = SplitWords(command);
    EXPECT_EQ(words.words.size(), kMostWords);
    EXPECT_EQ(words.tail, std::string_view(command).substr(2 * kMostWords - 1));
}

// Like atoi, it skips leading blanks and a sign and stops at the first non-digit; text with no
// digits gives true and 0. Values outside the int range give false, while INT_MIN itself is
// accepted.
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
