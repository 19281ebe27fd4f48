/*
 * Tests FramesFromCodedLines, which turns clipboard text of colour-coded lines into frames with a
 * given delay, within a number of free slots. When the lines do not fit, it reports NoRoom or
 * TooLong and returns no frames. Each expected frame is a name document of coloured runs whose
 * typing colour is the last code's colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "model/pasted_frames.h"
#include "test_support.h"

namespace tavrimo {
namespace {

using test::Coloured;
using test::kGreen;
using test::kRed;

// The colour of text before any code, as the case "x^1y" shows.
constexpr ColourValue kBlack = 0x000000;

// The character test passed to the converter: tab and DEL are refused and dropped from the names,
// and every other character is kept.
bool KeepsPrintable(char c) { return c != '\t' && c != '\x7f'; }

// Builds the expected frame with the same delay "7" that the test passes to the converter.
AnimationFrame Frame(const ColouredText& name, ColourValue typingColour)
{
    return {WriteNameDocument(name, typingColour), "7"};
}

struct PasteCase {
    const char* label;
    std::string text;
    std::size_t room;
    PasteProblem problem;
    std::vector<AnimationFrame> frames;
};

class FramesFromCodedLinesTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(FramesFromCodedLinesTest, convertsLinesWithinTheRoom)
{
    const PasteCase& c = GetParam();
    const PastedFrames pasted = FramesFromCodedLines(c.text, "7", c.room, KeepsPrintable);
    EXPECT_EQ(pasted.problem, c.problem);
    EXPECT_EQ(pasted.frames, c.frames);
}

// A code followed by kLongestPosition letters, too long to take. The last case shows a line of
// three letters fewer is still accepted.
const std::string kTooLong = "^1" + std::string(kLongestPosition, 'x');

// CRLF, LF and a lone CR each end a line. Empty lines take no room, so breaks alone fit into 0
// slots. In "tooLongBeyondTheRoom" the second line already exceeds room 1, so NoRoom is reported
// before the long third line is reached.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, FramesFromCodedLinesTest,
    ::testing::Values(
        PasteCase{"crLfLines",
                  "^1ab\r\n^2cd\r\n",
                  100,
                  PasteProblem::None,
                  {Frame(Coloured({{"ab", kRed}}), kRed), Frame(Coloured({{"cd", kGreen}}), kGreen)}},
        PasteCase{"emptyLinesAndLoneCrSkipped",
                  "\n\n^1a\r\r^2b\n",
                  100,
                  PasteProblem::None,
                  {Frame(Coloured({{"a", kRed}}), kRed), Frame(Coloured({{"b", kGreen}}), kGreen)}},
        PasteCase{"lastLineWithoutBreak",
                  "x^1y",
                  100,
                  PasteProblem::None,
                  {Frame(Coloured({{"x", kBlack}, {"y", kRed}}), kRed)}},
        PasteCase{
            "refusedCharactersDropped", "^1a\tb\x7f", 100, PasteProblem::None, {Frame(Coloured({{"ab", kRed}}), kRed)}},
        PasteCase{"codeAloneIsAnEmptyNameInItsColour", "^2", 100, PasteProblem::None, {Frame({}, kGreen)}},
        PasteCase{"exactlyTheRoom",
                  "^1a\n^1b\n^1c\n",
                  3,
                  PasteProblem::None,
                  {Frame(Coloured({{"a", kRed}}), kRed), Frame(Coloured({{"b", kRed}}), kRed),
                   Frame(Coloured({{"c", kRed}}), kRed)}},
        PasteCase{"onePastTheRoom", "^1a\n^1b\n^1c\n^1d", 3, PasteProblem::NoRoom, {}},
        PasteCase{"noRoomAtAll", "^1a", 0, PasteProblem::NoRoom, {}},
        PasteCase{"onlyBreaksNeedNoRoom", "\r\n\r\n", 0, PasteProblem::None, {}},
        PasteCase{"nothing", "", 0, PasteProblem::None, {}},
        PasteCase{"tooLongLine", "^1a\n" + kTooLong + "\n^1b", 100, PasteProblem::TooLong, {}},
        PasteCase{"tooLongBeyondTheRoom", "^1a\n^1b\n" + kTooLong, 1, PasteProblem::NoRoom, {}},
        PasteCase{"longestShownName",
                  "^1" + std::string(kLongestPosition - 3, 'x'),
                  1,
                  PasteProblem::None,
                  {Frame(Coloured({{std::string(kLongestPosition - 3, 'x'), kRed}}), kRed)}}),
    [](const auto& info) { return std::string(info.param.label); });

// A clipboard far beyond the room is not converted beyond it: only the
// lines that fit and the one that does not are looked at.
TEST(FramesFromCodedLines, stopsAtTheRoom)
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "^1abc\r\n";
    std::size_t looked = 0;
    // The test counts every character offered to it and keeps them all; the comma expression
    // returns true.
    const PastedFrames pasted = FramesFromCodedLines(text, "7", 100, [&looked](char) { return ++looked, true; });
    EXPECT_EQ(pasted.problem, PasteProblem::NoRoom);
    // 300 is three letters for each of the 100 lines that fit. The codes and the letters of the
    // 101st line never reach the test.
    EXPECT_EQ(looked, 100u * 3);
}

}  // namespace
}  // namespace tavrimo
