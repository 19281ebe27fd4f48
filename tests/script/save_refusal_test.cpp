/*
 * Tests the checks made before a script is saved: a frame's name and delay, the script's file
 * name, the activation key, and the script's size for each game profile. Most suites are
 * parameterised, and each case carries a label, the inputs, the expected problem and, where
 * reported, the text found as its cause. The label also becomes the test's name through the lambda
 * passed last to each instantiation. GameExecFileName is pinned down separately as the name the
 * game's exec reads from the bind line.
 */
#include <gtest/gtest.h>

#include "script/save_refusal.h"

namespace tavrimo {
namespace {

// found is the text the check names as the cause; it stays empty for None and NameTooLong.
struct FrameCase {
    const char* label;
    std::string name;
    std::string delay;
    FrameProblem problem;
    std::string_view found;
};

class CheckFrameForSavingTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CheckFrameForSavingTest, refusesWhatTheGameWouldRunOrCrashOn)
{
    // The name is checked before the delay, so when both are at fault only the name's problem is
    // reported (see "nameFirst").
    const FrameCheck check = CheckFrameForSaving(GetParam().name, GetParam().delay);
    EXPECT_EQ(check.problem, GetParam().problem);
    EXPECT_EQ(check.found, GetParam().found);
}

// "name255Bytes" is "^1" plus 253 letters, 255 bytes, and passes, while one more letter gives
// NameTooLong. A "\r" in the name is reported as "\n", so any line break gives the same found
// text. A lone "/" or "*", a backslash and a delay like "1E2" are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckFrameForSavingTest,
    ::testing::Values(FrameCase{"ordinary", "^1Red^7White", "10", FrameProblem::None, ""},
                      FrameCase{"whatTheGameChangesButRunsAsOne", "^1a\\b  c^8\xE9/x*", "1E2", FrameProblem::None, ""},
                      FrameCase{"nameWithSemicolon", "^1a;kill", "10", FrameProblem::NameRunsCommands, ";"},
                      FrameCase{"nameWithLineComment", "^1a//b", "10", FrameProblem::NameRunsCommands, "//"},
                      FrameCase{"nameWithBlockComment", "^1a/*b*/", "10", FrameProblem::NameRunsCommands, "/*"},
                      FrameCase{"nameWithQuote", "^1a\"b", "10", FrameProblem::NameRunsCommands, "\""},
                      FrameCase{"nameWithLineBreak", "^1a\rb", "10", FrameProblem::NameRunsCommands, "\n"},
                      FrameCase{"name255Bytes", "^1" + std::string(253, 'a'), "10", FrameProblem::None, ""},
                      FrameCase{"name256Bytes", "^1" + std::string(254, 'a'), "10", FrameProblem::NameTooLong, ""},
                      FrameCase{"delayWithSemicolon", "^1a", "10;quit", FrameProblem::DelayRunsCommands, ";"},
                      FrameCase{"delayWithComment", "^1a", "10//", FrameProblem::DelayRunsCommands, "//"},
                      FrameCase{"delayWithQuote", "^1a", "\"10\"", FrameProblem::DelayRunsCommands, "\""},
                      FrameCase{"nameFirst", "a;" + std::string(300, 'a'), "1;", FrameProblem::NameRunsCommands, ";"}),
    [](const auto& info) { return std::string(info.param.label); });

// Only the file's own name is judged, never its directory.
struct FileNameCase {
    const char* label;
    std::filesystem::path file;
    FileNameProblem problem;
};

class CheckScriptFileNameTest : public ::testing::TestWithParam<FileNameCase> {};

TEST_P(CheckScriptFileNameTest, refusesWhatTheBindLineCannotCarry)
{
    EXPECT_EQ(CheckScriptFileName(GetParam().file), GetParam().problem);
}

// The directory holds a blank on purpose, so a verdict of None shows that the directory was
// skipped.
const std::filesystem::path kDirectory = std::filesystem::path("game dir") / "Main";

// "63Bytes" is 59 letters plus ".cfg", 63 bytes, and passes, while 60 letters make 64 bytes and
// give TooLong. "^1" and punctuation other than ';' are allowed, and any letter outside ASCII
// gives NotAscii.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckScriptFileNameTest,
    ::testing::Values(FileNameCase{"ordinary", kDirectory / "wave.cfg", FileNameProblem::None},
                      FileNameCase{"withoutExtension", kDirectory / "wave", FileNameProblem::None},
                      FileNameCase{"odd", kDirectory / "w-a_v(e)!^1.cfg", FileNameProblem::None},
                      FileNameCase{"blank", kDirectory / "my wave.cfg", FileNameProblem::Blank},
                      FileNameCase{"tab", kDirectory / "my\twave.cfg", FileNameProblem::Tab},
                      FileNameCase{"semicolon", kDirectory / "a;quit.cfg", FileNameProblem::Semicolon},
                      FileNameCase{"controlCharacter",
                                   kDirectory
                                       / "a\x01"
                                         ".cfg",
                                   FileNameProblem::ControlCharacter},
                      FileNameCase{"letterBeyondAscii", kDirectory / std::filesystem::path(u8"caf\u00E9.cfg"),
                                   FileNameProblem::NotAscii},
                      FileNameCase{"letterBeyondWindows1252", kDirectory / std::filesystem::path(u8"\u0142.cfg"),
                                   FileNameProblem::NotAscii},
                      FileNameCase{"63Bytes", kDirectory / (std::string(59, 'a') + ".cfg"), FileNameProblem::None},
                      FileNameCase{"64Bytes", kDirectory / (std::string(60, 'a') + ".cfg"), FileNameProblem::TooLong}),
    [](const auto& info) { return std::string(info.param.label); });

// Windows forbids '"' in file names, so that case is built only on other systems.
TEST(CheckScriptFileName, doubleQuoteWhereTheSystemAllowsIt)
{
#ifndef _WIN32
    EXPECT_EQ(CheckScriptFileName(kDirectory / "a\"b.cfg"), FileNameProblem::DoubleQuote);
#endif
    // The directory is never part of the bind line.
    EXPECT_EQ(CheckScriptFileName(std::filesystem::path("a b;\"") / "wave.cfg"), FileNameProblem::None);
}

// What the game's exec reads for the bind line's file name.
TEST(GameExecFileName, addsCfgToANameWithoutADotWithinSixtyThreeBytes)
{
    // The game reads at most 63 bytes and appends ".cfg" only when the name has no dot. 59 letters
    // plus ".cfg" fits exactly in 63 bytes. With 61 letters only ".c" fits, and with 63 letters
    // nothing is added. Longer names are cut to 63 bytes, so 62 letters plus ".cfg" read as 62
    // letters and a dot.
    const struct {
        std::string name;
        std::string read;
    } cases[] = {
        {"wave.cfg", "wave.cfg"},
        {"wave.txt", "wave.txt"},
        {"wave.", "wave."},
        {"wave", "wave.cfg"},
        {".wave", ".wave"},  // a dot anywhere counts
        {"a.b.c", "a.b.c"},
        {std::string(59, 'w'), std::string(59, 'w') + ".cfg"},
        {std::string(61, 'w'), std::string(61, 'w') + ".c"},
        {std::string(63, 'w'), std::string(63, 'w')},
        {std::string(70, 'w'), std::string(63, 'w')},
        {std::string(62, 'w') + ".cfg", std::string(62, 'w') + "."},
        {std::string(63, 'w') + ".cfg", std::string(63, 'w')},
    };
    // Streaming the input into the failure message shows which case failed inside the loop.
    for (const auto& c : cases)
        EXPECT_EQ(GameExecFileName(c.name), c.read) << c.name;
}

// found holds the text that ends the console command; it is empty for every other problem.
struct KeyCase {
    const char* label;
    std::string key;
    KeyProblem problem;
    std::string_view found;
};

class CheckActivationKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CheckActivationKeyTest, takesOneWordOfTheConsole)
{
    // Blanks and tabs around the key are dropped before checking, so " \tF3 " passes and blanks
    // alone count as Empty.
    const KeyCheck check = CheckActivationKey(GetParam().key);
    EXPECT_EQ(check.problem, GetParam().problem);
    EXPECT_EQ(check.found, GetParam().found);
}

// Blanks, tabs, control bytes and bytes outside ASCII inside the key give SplitsWords. Names are
// matched in any letter case, but a hex code needs a lowercase "0x", at least one digit and a
// value below 0x100. Any single character is accepted as a key.
INSTANTIATE_TEST_SUITE_P(Cases, CheckActivationKeyTest,
                         ::testing::Values(KeyCase{"functionKey", "F3", KeyProblem::None, ""},
                                           KeyCase{"letter", "x", KeyProblem::None, ""},
                                           KeyCase{"keyName", "KP_ENTER", KeyProblem::None, ""},
                                           KeyCase{"blanksAround", " \tF3 ", KeyProblem::None, ""},
                                           KeyCase{"empty", "", KeyProblem::Empty, ""},
                                           KeyCase{"blanksOnly", " \t ", KeyProblem::Empty, ""},
                                           KeyCase{"blankInside", "F 3", KeyProblem::SplitsWords, ""},
                                           KeyCase{"tabInside", "F\t3", KeyProblem::SplitsWords, ""},
                                           KeyCase{"controlCharacter", "F\x01", KeyProblem::SplitsWords, ""},
                                           KeyCase{"beyondAscii", "F\xE9", KeyProblem::SplitsWords, ""},
                                           KeyCase{"semicolon", "F3;quit", KeyProblem::EndsCommand, ";"},
                                           KeyCase{"quote", "F3\"", KeyProblem::EndsCommand, "\""},
                                           KeyCase{"lineComment", "F3//", KeyProblem::EndsCommand, "//"},
                                           KeyCase{"blockComment", "/*", KeyProblem::EndsCommand, "/*"},
                                           KeyCase{"lineBreak", "F3\nquit", KeyProblem::EndsCommand, "\n"},
                                           // Names the game's key table does not hold bind nothing.
                                           KeyCase{"beyondTheTable", "F16", KeyProblem::UnknownKey, ""},
                                           KeyCase{"withAModifier", "CTRL+F3", KeyProblem::UnknownKey, ""},
                                           KeyCase{"anyLetterCase", "kp_enter", KeyProblem::None, ""},
                                           KeyCase{"hexCode", "0x3D", KeyProblem::None, ""},
                                           KeyCase{"hexCodeBeyondTheKeys", "0x100", KeyProblem::UnknownKey, ""},
                                           KeyCase{"hexNeedsASmallX", "0X3D", KeyProblem::UnknownKey, ""},
                                           KeyCase{"hexWithoutDigits", "0x", KeyProblem::UnknownKey, ""},
                                           KeyCase{"anySingleCharacter", "~", KeyProblem::None, ""}),
                         [](const auto& info) { return std::string(info.param.label); });

// The buffer must hold the script plus a line break. 16383 bytes plus one makes 16384, the
// original limit, so 16384 bytes no longer fit.
TEST(OriginalCommandBuffer, holdsTheScriptAndALineBreak)
{
    EXPECT_TRUE(FitsOriginalCommandBuffer(16383));
    EXPECT_FALSE(FitsOriginalCommandBuffer(16384));
    // An empty note means the script fits; without a profile the original game's limit applies.
    EXPECT_EQ(ScriptSizeNote(16383), "");
    EXPECT_EQ(ScriptSizeNote(20000),
              "The original game runs no script above 16 KiB: this one would hold 20000 "
              "bytes, and the game would play none of it.");
    // The open-source build's buffer holds 128 KiB.
    EXPECT_EQ(ScriptSizeNote(20000, GameProfile::OpenSource), "");
    // 131071 plus the line break makes 131072, which is 128 KiB, the open-source limit.
    EXPECT_EQ(ScriptSizeNote(131071, GameProfile::OpenSource), "");
    EXPECT_EQ(ScriptSizeNote(131072, GameProfile::OpenSource),
              "The open-source build runs no script above 128 KiB: this one would hold 131072 bytes, and the game "
              "would play none of it.");
}

}  // namespace
}  // namespace tavrimo
