/*
 * Tests ReplayScript, which walks a script's lines and feeds each "set name" and "wait" into an
 * editor that records frames and the current name, and ReadScript, which opens the file first. The
 * parameterised cases fix the line rules: keywords are case-sensitive and found anywhere in a
 * line, one character after each keyword is skipped whatever it is, and nothing is trimmed. Lines
 * may end in CR, LF or CRLF. Other tests cover reading back the writer's output, stopping at the
 * first failure with its line number, and failing to open a file.
 */
#include <gtest/gtest.h>

#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "script/editor_stand_in.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "test_support.h"

namespace tavrimo {
namespace {

using test::EditorStandIn;
using Frames = std::vector<EditorStandIn::Frame>;

// nameLeft is the editor's name after replay, which can differ from the last frame's name when a
// "set name" has no following wait.
struct ReplayCase {
    const char* label;
    std::string_view script;
    Frames frames;
    std::string nameLeft;
};

class ReplayScriptTest : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayScriptTest, replaysLineRules)
{
    EditorStandIn editor;
    ASSERT_TRUE(ReplayScript(GetParam().script, editor).ok());
    EXPECT_EQ(editor.frames, GetParam().frames);
    EXPECT_EQ(editor.name, GetParam().nameLeft);
}

// A "wait" before "set name" on one line takes the rest of the line as its delay, yet the name is
// set first. A "wait" after "set name" becomes part of the name. "awaiting" matches "wait", and
// skipping 'i' leaves "ng" as the delay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayScriptTest,
    ::testing::Values(
        ReplayCase{"emptyFile", "", {}, ""},
        ReplayCase{"pairs",
                   "// c\r\nset name ^1ab\r\nwait 10\r\nset name ^2cd\r\nwait 5\r\n",
                   {{"^1ab", "10"}, {"^2cd", "5"}},
                   "^2cd"},
        ReplayCase{"waitInsideANameIsPartOfIt", "set name ^1waiter\nwait 7\n", {{"^1waiter", "7"}}, "^1waiter"},
        ReplayCase{"nameThenWaitOnOneLine", "wait 3; set name x\n", {{"x", "3; set name x"}}, "x"},
        ReplayCase{"waitInAComment", "// awaiting\n", {{"", "ng"}}, ""},
        ReplayCase{"waitWithoutName", "wait 4\nset name a\nwait 5\nwait 6\n", {{"", "4"}, {"a", "5"}, {"a", "6"}}, "a"},
        ReplayCase{"nameWithoutWait", "set name ^1a\nwait 1\nset name ^2b\n", {{"^1a", "1"}}, "^2b"},
        ReplayCase{"otherCaseIsIgnored", "SET NAME x\nWait 5\n", {}, ""},
        ReplayCase{"textBeforeKeywords", "   // set name ^3lead\n  wait 9", {{"^3lead", "9"}}, "^3lead"},
        ReplayCase{"lineEndsAtTheKeyword", "set name ^1a\nset name\nwait\n", {{"", ""}}, ""},
        ReplayCase{"oneCharacterSkippedWhateverItIs", "set name_x\nwait:5\n", {{"x", "5"}}, "x"},
        ReplayCase{"nothingTrimmed", "set name  two \nwait  8 \n", {{" two ", " 8 "}}, " two "},
        ReplayCase{"carriageReturnsOnly", "set name a\rwait 1\rset name b\rwait 2", {{"a", "1"}, {"b", "2"}}, "b"}),
    [](const auto& info) { return std::string(info.param.label); });

// The names include keywords, a semicolon and quotes, and each must come back unchanged after the
// red code "^1".
TEST(ReplayScript, readsBackEveryFrameTheWriterWrote)
{
    std::vector<AnimationFrame> written;
    Frames expected;
    for (const char* name : {"ab", "wait", "x;y", "set name", "\"q\""}) {
        written.push_back({WriteNameDocument(test::Coloured({{name, test::kRed}})), "12"});
        expected.push_back({std::string("^1") + name, "12"});
    }
    EditorStandIn editor;
    ASSERT_TRUE(ReplayScript(BuildScript(written).bytes, editor).ok());
    EXPECT_EQ(editor.frames, expected);
}

TEST(ReplayScript, stopsAtTheFirstFailure)
{
    std::string script;
    for (int i = 0; i < 101; ++i)
        script += "set name a\r\nwait 1\r\n";
    EditorStandIn full;
    const ScriptReadResult result = ReplayScript(script, full);
    EXPECT_EQ(result.status, ScriptReadStatus::ListFull);
    EXPECT_EQ(result.line, 202);

    EditorStandIn refused;
    // The editor refuses a 32767-byte name, and that refusal becomes NameRefused.
    EXPECT_EQ(ReplayScript("set name " + std::string(32767, 'x'), refused).status, ScriptReadStatus::NameRefused);
}

TEST(ReplayScript, keywordsMustStartWithinSixteenBitPositions)
{
    // 1-based: "set name" at 32758 at most, "wait" at 32762 at most.
    EditorStandIn editor;
    // The same editor serves all four calls, since only the status and ok() are checked here.
    EXPECT_TRUE(ReplayScript(std::string(32757, ' ') + "set name x", editor).ok());
    EXPECT_EQ(ReplayScript(std::string(32758, ' ') + "set name x", editor).status, ScriptReadStatus::KeywordTooFar);
    EXPECT_TRUE(ReplayScript(std::string(32761, ' ') + "wait 1", editor).ok());
    EXPECT_EQ(ReplayScript(std::string(32762, ' ') + "wait 1", editor).status, ScriptReadStatus::KeywordTooFar);
}

TEST(ReadScript, missingFileCannotBeOpened)
{
    test::TempDir dir;
    EditorStandIn editor;
    EXPECT_EQ(ReadScript(dir / "gone.cfg", editor).status, ScriptReadStatus::CannotOpen);
    // A directory also cannot be opened as a script, so it gets the same status as a missing file.
    EXPECT_EQ(ReadScript(dir.path(), editor).status, ScriptReadStatus::CannotOpen);
}

}  // namespace
}  // namespace tavrimo
