/*
 * Tests how a list of animation frames becomes a script and how that script reaches the disk.
 * BuildScript writes three fixed comment lines and then a "set name" line and a "wait" line for
 * each frame, all ending in CRLF. It reports the first frame that will not convert, and it still
 * writes a frame that saving would refuse while naming it. WriteScript adds checks on the file
 * name and the frames. When any check refuses, the old file and its directory stay untouched. A
 * file that held more than a script is backed up once before it is replaced.
 */
#include <gtest/gtest.h>

#include "colour/name_document.h"
#include "script/script_writer.h"
#include "script/text_lines.h"
#include "test_support.h"

namespace tavrimo {
namespace {

using test::Coloured;
using test::kRed;
using test::TempDir;

// Builds a frame whose name is a single run in one colour, written as a name document. With the
// default red, the expected scripts below show the coded name starting with "^1".
AnimationFrame Frame(std::string_view name, std::string_view delay, ColourValue colour = kRed)
{
    return {WriteNameDocument(Coloured({{name, colour}})), std::string(delay)};
}

TEST(BuildScript, emptyListGivesTheThreeCommentLines)
{
    // An empty frame list still succeeds and gives only the header, so the length of its bytes is
    // the offset where frame lines begin in later tests.
    const ScriptText script = BuildScript({});
    ASSERT_TRUE(script.ok());
    const auto lines = SplitLines(script.bytes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "// This script created by the Tavrimo");
    for (std::size_t i = 1; i < 3; ++i) {
        // The two credits start in the same column: a name padded to 14, then "--> ".
        EXPECT_EQ(lines[i].substr(13 + 14, 4), "--> ") << lines[i];
        EXPECT_EQ(lines[i].find("set name"), std::string_view::npos);
        EXPECT_EQ(lines[i].find("wait"), std::string_view::npos);
    }
    EXPECT_TRUE(lines[1].starts_with("// Coding:   "));
    EXPECT_TRUE(lines[2].starts_with("// Graphics: "));
    EXPECT_TRUE(script.bytes.ends_with("\r\n"));
}

TEST(BuildScript, writesAPairOfLinesPerFrameUnchanged)
{
    // Semicolons, quotes and an empty delay go through BuildScript unchanged. An empty name
    // document gives a bare "^8" and nothing after it, and an empty delay leaves "wait " with its
    // trailing blank.
    const ScriptText script = BuildScript({Frame("ab", "10"), Frame("x;\"y", ""), {WriteNameDocument({}), "a;b\"c"}});
    ASSERT_TRUE(script.ok());
    // Cutting off the length of the header leaves only the frame lines.
    const std::string_view frames = std::string_view(script.bytes).substr(BuildScript({}).bytes.size());
    EXPECT_EQ(frames,
              "set name ^1ab\r\nwait 10\r\n"
              "set name ^1x;\"y\r\nwait \r\n"
              "set name ^8\r\nwait a;b\"c\r\n");
}

TEST(BuildScript, hundredFramesGive203Lines)
{
    const std::vector<AnimationFrame> frames(100, Frame("n", "5"));
    const ScriptText script = BuildScript(frames);
    // Three header lines plus two lines per frame: 3 + 2 × 100 = 203.
    EXPECT_EQ(SplitLines(script.bytes).size(), 203u);
}

TEST(BuildScript, stopsAtTheFrameThatDoesNotConvert)
{
    const ScriptText script = BuildScript({Frame("ab", "1"), {"not a name", "2"}, Frame("cd", "3")});
    // Frames are counted from 1, and the second entry is not a name document, so 2 is reported.
    EXPECT_EQ(script.failedFrame, 2);
}

// A file that held more than a script keeps its content in a .bak beside it
// once; the script written over it is then replaced as it is.
TEST(WriteScript, replacesTheWholeFileEachTime)
{
    TempDir dir;
    const auto path = dir / "wave.cfg";
    // 5000 bytes of 'x' are more than a script, so the first save keeps them in wave.cfg.bak.
    test::WriteBytes(path, std::string(5000, 'x'));
    const ScriptWriteResult first = WriteScript(path, {Frame("ab", "10")});
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.backup, dir / "wave.cfg.bak");
    const ScriptWriteResult second = WriteScript(path, {Frame("ab", "10")});
    ASSERT_TRUE(second.ok());
    // The file now holds only the script from the first save, so no new backup is made and the
    // first .bak keeps the original bytes.
    EXPECT_TRUE(second.backup.empty());
    EXPECT_EQ(test::ReadBytes(path), BuildScript({Frame("ab", "10")}).bytes);
    EXPECT_EQ(test::ReadBytes(dir / "wave.cfg.bak"), std::string(5000, 'x'));
    // Only the script and its backup remain, so the save's temporary file did not stay behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "no temporary file left";
}

TEST(BuildScript, writesEveryFrameAndNamesTheFirstOneSaveRefuses)
{
    const ScriptText script = BuildScript({Frame("ab", "1"), Frame("c//d", "2"), Frame("e", "3;4")});
    ASSERT_TRUE(script.ok());
    EXPECT_TRUE(script.bytes.ends_with("set name ^1e\r\nwait 3;4\r\n"));
    // The result stays ok and all three frames are written, yet the first refused frame is
    // recorded: frame 2, its coded name, the problem and the text that caused it.
    EXPECT_EQ(script.refusedFrame, 2);
    EXPECT_EQ(script.refusedName, "^1c//d");
    EXPECT_EQ(script.refusal.problem, FrameProblem::NameRunsCommands);
    EXPECT_EQ(script.refusal.found, "//");
}

// Names and delays the game changes, but runs as one command each, are
// written exactly as the editor always wrote them.
TEST(WriteScript, ordinaryScriptIsWrittenByteForByte)
{
    TempDir dir;
    const auto path = dir / "wave.cfg";
    const std::vector<AnimationFrame> frames{
        Frame("Red", "10"),
        Frame("a\\b", "1E2"),
        Frame("J\xF6rg  two  blanks ", ""),
        Frame(std::string(40, 'x'), "7.5", kBlack),
        {WriteNameDocument(Coloured({{"^5", test::kGreen}, {"*/", kRed}})), "-3 x"},
        Frame(std::string(255 - 2, 'y'), "0"),
    };
    ASSERT_TRUE(WriteScript(path, frames).ok());
    EXPECT_EQ(test::ReadBytes(path),
              "// This script created by the Tavrimo\r\n"
              "// Coding:   Tavrimo Devs  --> devs@tavrimo.example\r\n"
              "// Graphics: Tavrimo Art   --> art@tavrimo.example\r\n"
              "set name ^1Red\r\nwait 10\r\n"
              "set name ^1a\\b\r\nwait 1E2\r\n"
              "set name ^1J\xF6rg  two  blanks \r\nwait \r\n"
              "set name ^8"
                  + std::string(40, 'x')
                  + "\r\nwait 7.5\r\n"
                    "set name ^2^5^1*/\r\nwait -3 x\r\n"
                    "set name ^1"
                  + std::string(253, 'y') + "\r\nwait 0\r\n");
}

// One refusal: the file name to save as, the frames, and what WriteScript must report. The
// defaulted fields let the reserved-name cases give only the first four.
struct RefusalCase {
    const char* label;
    std::string fileName;
    std::vector<AnimationFrame> frames;
    ScriptWriteStatus status;
    int failedFrame = 0;
    std::string codedName = {};
    FrameCheck refusal = {};
    FileNameProblem fileNameProblem = FileNameProblem::None;
};

class WriteScriptRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Before anything is written: the old script stays as it was, and nothing
// else appears beside it.
TEST_P(WriteScriptRefusalTest, refusesAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    TempDir dir;
    // The name is built from a u8string, so its bytes are read as UTF-8 rather than in the
    // platform's narrow encoding, which the non-ASCII case relies on.
    const std::filesystem::path path
        = dir.path() / std::filesystem::path(std::u8string(c.fileName.begin(), c.fileName.end()));
    test::WriteBytes(path, "previous");
    const ScriptWriteResult result = WriteScript(path, c.frames);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.failedFrame, c.failedFrame);
    EXPECT_EQ(result.codedName, c.codedName);
    EXPECT_EQ(result.refusal.problem, c.refusal.problem);
    EXPECT_EQ(result.refusal.found, c.refusal.found);
    EXPECT_EQ(result.fileNameProblem, c.fileNameProblem);
    EXPECT_EQ(test::ReadBytes(path), "previous");
    // Only the original file is left, so neither a backup nor a temporary file was created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// These frames convert and pass every check, so the file-name cases fail on the name alone.
const std::vector<AnimationFrame> kGoodFrames{Frame("a", "1")};

// The reserved-name cases pass no frames, and a name with trailing dots and blanks is still
// matched. A 60-byte stem plus ".cfg" makes 64 bytes, which is too long. "^1" plus 254 bytes makes
// 256, which is refused. When two frames would be refused, the first is the one reported. Each
// label becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteScriptRefusalTest,
    ::testing::Values(RefusalCase{"reservedName", "WolfConfig_MP.cfg", {}, ScriptWriteStatus::ReservedName},
                      RefusalCase{
                          "reservedTemporaryName", "wonfconfig_mp_tvm.CFG", {}, ScriptWriteStatus::ReservedName},
                      // Windows drops the trailing dots and blanks.
                      RefusalCase{"reservedByWindows", "wolfconfig_mp.cfg. .", {}, ScriptWriteStatus::ReservedName},
                      RefusalCase{"conversionFailed",
                                  "bad.cfg",
                                  {Frame("a", "1"), {"no name here", "1"}},
                                  ScriptWriteStatus::ConversionFailed,
                                  2},
                      RefusalCase{"fileNameWithBlank",
                                  "my wave.cfg",
                                  kGoodFrames,
                                  ScriptWriteStatus::UnusableFileName,
                                  0,
                                  "",
                                  {},
                                  FileNameProblem::Blank},
                      RefusalCase{"fileNameWithSemicolon",
                                  "a;b.cfg",
                                  kGoodFrames,
                                  ScriptWriteStatus::UnusableFileName,
                                  0,
                                  "",
                                  {},
                                  FileNameProblem::Semicolon},
                      RefusalCase{"fileNameBeyondAscii",
                                  "caf\xC3\xA9.cfg",
                                  kGoodFrames,
                                  ScriptWriteStatus::UnusableFileName,
                                  0,
                                  "",
                                  {},
                                  FileNameProblem::NotAscii},
                      RefusalCase{"fileNameOf64Bytes",
                                  std::string(60, 'w') + ".cfg",
                                  kGoodFrames,
                                  ScriptWriteStatus::UnusableFileName,
                                  0,
                                  "",
                                  {},
                                  FileNameProblem::TooLong},
                      RefusalCase{"nameWithSemicolon",
                                  "wave.cfg",
                                  {Frame("ok", "1"), Frame("a;b", "1")},
                                  ScriptWriteStatus::FrameRefused,
                                  2,
                                  "^1a;b",
                                  {FrameProblem::NameRunsCommands, ";"}},
                      RefusalCase{"nameWithComment",
                                  "wave.cfg",
                                  {Frame("a//b", "1")},
                                  ScriptWriteStatus::FrameRefused,
                                  1,
                                  "^1a//b",
                                  {FrameProblem::NameRunsCommands, "//"}},
                      RefusalCase{"name256Bytes",
                                  "wave.cfg",
                                  {Frame(std::string(254, 'n'), "1")},
                                  ScriptWriteStatus::FrameRefused,
                                  1,
                                  "^1" + std::string(254, 'n'),
                                  {FrameProblem::NameTooLong, ""}},
                      RefusalCase{"delayWithQuote",
                                  "wave.cfg",
                                  {Frame("a", "1"), Frame("b", "2"), Frame("c", "\"3")},
                                  ScriptWriteStatus::FrameRefused,
                                  3,
                                  "^1c",
                                  {FrameProblem::DelayRunsCommands, "\""}},
                      RefusalCase{"firstRefusedFrameNamed",
                                  "wave.cfg",
                                  {Frame("a/*", "1"), Frame("b;", "2")},
                                  ScriptWriteStatus::FrameRefused,
                                  1,
                                  "^1a/*",
                                  {FrameProblem::NameRunsCommands, "/*"}}),
    [](const auto& info) { return std::string(info.param.label); });

// An empty path with no frames gives NoFile.
TEST(WriteScript, noFileDoesNothing) { EXPECT_EQ(WriteScript("", {}).status, ScriptWriteStatus::NoFile); }

}  // namespace
}  // namespace tavrimo
