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

AnimationFrame Frame(std::string_view name, std::string_view delay, ColourValue colour = kRed)
{
    return {WriteNameDocument(Coloured({{name, colour}})), std::string(delay)};
}

TEST(BuildScript, emptyListGivesTheThreeCommentLines)
{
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
    const ScriptText script = BuildScript({Frame("ab", "10"), Frame("x;\"y", ""), {WriteNameDocument({}), "a;b\"c"}});
    ASSERT_TRUE(script.ok());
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
    EXPECT_EQ(SplitLines(script.bytes).size(), 203u);
}

TEST(BuildScript, stopsAtTheFrameThatDoesNotConvert)
{
    const ScriptText script = BuildScript({Frame("ab", "1"), {"not a name", "2"}, Frame("cd", "3")});
    EXPECT_EQ(script.failedFrame, 2);
}

TEST(WriteScript, replacesTheWholeFileEachTime)
{
    TempDir dir;
    const auto path = dir / "wave.cfg";
    test::WriteBytes(path, std::string(5000, 'x'));
    ASSERT_TRUE(WriteScript(path, {Frame("ab", "10")}).ok());
    ASSERT_TRUE(WriteScript(path, {Frame("ab", "10")}).ok());
    EXPECT_EQ(test::ReadBytes(path), BuildScript({Frame("ab", "10")}).bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file left";
}

TEST(WriteScript, refusesAndChangesNothing)
{
    TempDir dir;
    struct Case {
        std::string name;
        std::vector<AnimationFrame> frames;
        ScriptWriteStatus status;
    };
    const std::vector<Case> cases{
        {"WolfConfig_MP.cfg", {}, ScriptWriteStatus::ReservedName},
        {"wonfconfig_mp_tvm.CFG", {}, ScriptWriteStatus::ReservedName},
        {"wolfconfig_mp.cfg. .", {}, ScriptWriteStatus::ReservedName},  // Windows drops the trailing dots and blanks
        {"bad.cfg", {Frame("a", "1"), {"no name here", "1"}}, ScriptWriteStatus::ConversionFailed},
    };
    for (const Case& c : cases) {
        test::WriteBytes(dir / c.name, "previous");
        EXPECT_EQ(WriteScript(dir / c.name, c.frames).status, c.status) << c.name;
        EXPECT_EQ(test::ReadBytes(dir / c.name), "previous") << c.name;
    }
    EXPECT_EQ(WriteScript("", {}).status, ScriptWriteStatus::NoFile);
}

}  // namespace
}  // namespace tavrimo
