// Saving and opening when the disk or the player's files misbehave. Whatever
// fails, the status says so, the game configuration stays byte for byte as it
// was, and the previous script stays whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>

#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "script/editor_stand_in.h"
#include "script/game_config.h"
#include "script/script_location.h"
#include "script/script_reader.h"
#include "script/script_writer.h"
#include "script/text_lines.h"
#include "script/watched_disk.h"
#include "test_support.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;
using test::FileNames;
using test::TempDir;

// A script saved before: written by the editor, so a save replaces it.
constexpr std::string_view kPreviousScript = "// This script created by the Tavrimo\r\n"
                                             "// Coding:   Tavrimo Devs  --> devs@tavrimo.example\r\n"
                                             "// Graphics: Tavrimo Art   --> art@tavrimo.example\r\n"
                                             "set name ^1previous\r\nwait 10\r\n";

// Frame i is named "wave" in red and then i in blue, with delay 10 + i, so Frames(2) gives the
// delays "10" and "11". The carriageReturnsOnly case expects the names "^1wave^40" and
// "^1wave^41", so changing the colours or text here changes that expectation.
std::vector<AnimationFrame> Frames(int count)
{
    std::vector<AnimationFrame> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back({WriteNameDocument(test::Coloured({{"wave", test::kRed}, {std::to_string(i), test::kBlue}})),
                          std::to_string(10 + i)});
    return frames;
}

using test::Step;
using test::StepTaken;
using test::WatchedDisk;

// Matches both the configuration and its temporary name, which lets a Fault target the
// configuration update's steps apart from the script save's, whose temporary file has another
// name.
bool IsConfigStep(const fs::path& path)
{
    return path.filename() == kGameConfigTempName || path.filename() == kGameConfigName;
}

// The real disk, except for one step that fails: a step of the script's
// save or of the configuration's update.
struct Fault {
    // The disk step to refuse.
    Step step;
    // True refuses the step only on the configuration's files; false refuses it only on the
    // script's.
    bool config;
    CreateStatus createdAs = CreateStatus::Failed;  // how a failing Create fails
};

// Only the single matching step is refused, because beforeStep returning true lets a step go
// ahead. For example, {Step::Write, kConfig} lets the script's Write through but refuses the write
// of the configuration's temporary file.
void MakeFail(WatchedDisk& disk, Fault fault)
{
    // The status a refused Create reports, so Denied and DiskFull can be told apart from a plain
    // failure.
    disk.refusedCreate = fault.createdAs;
    disk.beforeStep = [fault](Step step, const fs::path& path) {
        return !(step == fault.step && IsConfigStep(path) == fault.config);
    };
}

// The game's main directory with a configuration and a script saved before.
class GameDirectory : public ::testing::Test {
protected:
    // Each test starts in a fresh temporary directory holding the fixture configuration and the
    // previous script.
    GameDirectory()
    {
        test::WriteBytes(Config(), original_);
        test::WriteBytes(Script(), kPreviousScript);
    }

    fs::path Script() const { return dir_ / "wave.cfg"; }
    fs::path Config() const { return dir_ / "wolfconfig_mp.cfg"; }
    // The temporary name the configuration update is expected to use. The step-order test compares
    // against it, and ExpectOutcome requires that it is gone afterwards.
    fs::path Temp() const { return dir_ / "wonfconfig_mp_tvm.cfg"; }
    // The exact bytes that a successful save and a successful F3 update must leave behind.
    std::string NewScript() const { return BuildScript(frames_).bytes; }
    std::string NewConfig() const { return RewriteGameConfig(original_, "F3", "wave.cfg"); }

    // Each file is either as it was or entirely the new one, matching the
    // status, and no temporary file is left.
    void ExpectOutcome(const ScriptWriteResult& script, const GameConfigResult& config) const
    {
        // A failed call must leave the old bytes and a successful one exactly the new bytes; a
        // partial mix of the two fails the test.
        EXPECT_EQ(test::ReadBytes(Script()), script.ok() ? NewScript() : std::string(kPreviousScript));
        EXPECT_EQ(test::ReadBytes(Config()), config.ok() ? NewConfig() : original_);
        // The exact directory listing catches any temporary file left behind by either call.
        EXPECT_EQ(FileNames(dir_.path()), (std::vector<std::string>{"wave.cfg", "wolfconfig_mp.cfg"}));
    }

    // A later save on a sound disk is not disturbed by what a failed one left.
    void ExpectASoundSaveRecovers() const
    {
        // Saves again through the overloads without a WatchedDisk, so anything the faulted run
        // left, such as a held temporary name, must not get in the way.
        EXPECT_TRUE(WriteScript(Script(), frames_).ok());
        EXPECT_TRUE(UpdateGameConfig(Script(), "F3").ok());
        EXPECT_EQ(test::ReadBytes(Script()), NewScript());
        EXPECT_EQ(test::ReadBytes(Config()), NewConfig());
        EXPECT_EQ(FileNames(dir_.path()), (std::vector<std::string>{"wave.cfg", "wolfconfig_mp.cfg"}));
    }

    TempDir dir_;
    const std::string original_ = test::Fixture("wolfconfig_mp.cfg");
    const std::vector<AnimationFrame> frames_ = Frames(100);
};

struct FaultCase {
    const char* label;
    Fault fault;
    ScriptWriteStatus script;
    GameConfigStatus config;
    // Prints only the label, so gtest names the failing case instead of dumping its fields.
    friend void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.label; }
};

class SaveFaultTest : public GameDirectory, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFaultTest, failsWithItsStatusAndKeepsThePlayersFiles)
{
    WatchedDisk disk;
    MakeFail(disk, GetParam().fault);
    // Both calls share one faulty disk. A fault aimed at one file must leave the other call's
    // status as listed in the case.
    const ScriptWriteResult script = WriteScript(Script(), frames_, disk);
    const GameConfigResult config = UpdateGameConfig(Script(), "F3", disk);
    EXPECT_EQ(script.status, GetParam().script);
    EXPECT_EQ(config.status, GetParam().config);
    ExpectOutcome(script, config);
    // Checks that the files left by the failed run do not disturb the next sound save.
    ExpectASoundSaveRecovers();
}

// Readable names for the value of Fault::config.
constexpr bool kScript = false;
constexpr bool kConfig = true;
using Saved = ScriptWriteStatus;
using Bound = GameConfigStatus;

// A plain Create failure maps to WriteFailed for the script but to TempFileFailed for the
// configuration. A refused permissions step gives WriteFailed or ReplaceFailed, a refused owner
// step gives OwnerNotKept, and a refused Read of the configuration gives NoGameConfig.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFaultTest,
    ::testing::Values(
        FaultCase{"scriptNotCreated", {Step::Create, kScript}, Saved::WriteFailed, Bound::Updated},
        FaultCase{"scriptNotWritten", {Step::Write, kScript}, Saved::WriteFailed, Bound::Updated},
        FaultCase{"scriptOwnerNotKept", {Step::TakeOwner, kScript}, Saved::OwnerNotKept, Bound::Updated},
        FaultCase{"scriptPermissionsNotKept", {Step::TakePermissions, kScript}, Saved::WriteFailed, Bound::Updated},
        FaultCase{"scriptNotFlushed", {Step::Flush, kScript}, Saved::WriteFailed, Bound::Updated},
        FaultCase{"scriptNotPutInPlace", {Step::RenameOver, kScript}, Saved::WriteFailed, Bound::Updated},
        FaultCase{"scriptFolderNotWritable",
                  {Step::Create, kScript, CreateStatus::Denied},
                  Saved::FolderNotWritable,
                  Bound::Updated},
        FaultCase{
            "scriptNoRoomForItsName", {Step::Create, kScript, CreateStatus::DiskFull}, Saved::DiskFull, Bound::Updated},
        FaultCase{"configTemporaryNotCreated", {Step::Create, kConfig}, Saved::Written, Bound::TempFileFailed},
        FaultCase{"configFolderNotWritable",
                  {Step::Create, kConfig, CreateStatus::Denied},
                  Saved::Written,
                  Bound::FolderNotWritable},
        FaultCase{
            "configNoRoomForItsName", {Step::Create, kConfig, CreateStatus::DiskFull}, Saved::Written, Bound::DiskFull},
        FaultCase{"configUnreadableOnceLocked", {Step::Read, kConfig}, Saved::Written, Bound::NoGameConfig},
        FaultCase{"configTemporaryNotWritten", {Step::Write, kConfig}, Saved::Written, Bound::TempFileFailed},
        FaultCase{"configOwnerNotKept", {Step::TakeOwner, kConfig}, Saved::Written, Bound::OwnerNotKept},
        FaultCase{"configPermissionsNotKept", {Step::TakePermissions, kConfig}, Saved::Written, Bound::ReplaceFailed},
        FaultCase{"configTemporaryNotFlushed", {Step::Flush, kConfig}, Saved::Written, Bound::TempFileFailed},
        FaultCase{"configNotPutInPlace", {Step::RenameOver, kConfig}, Saved::Written, Bound::ReplaceFailed},
        // The new files are in place by then; the rename may just not
        // outlast a power cut on a file system that cannot flush a directory.
        FaultCase{"scriptDirectoryNotFlushed", {Step::FlushDirectory, kScript}, Saved::Written, Bound::Updated},
        FaultCase{"configDirectoryNotFlushed", {Step::FlushDirectory, kConfig}, Saved::Written, Bound::Updated}),
    [](const auto& info) { return std::string(info.param.label); });

// The disk fills up at every point of a save, a few hundred bytes apart.
TEST_F(GameDirectory, diskFillingUpAnywhereLeavesEachFileOldOrNew)
{
    // needed is the size of both new files together. Stepping by needed / 64, and by at least 1,
    // gives about 65 runs from no space at all to exactly enough.
    const std::size_t needed = NewScript().size() + NewConfig().size();
    for (std::size_t space = 0; space <= needed; space += std::max<std::size_t>(needed / 64, 1)) {
        SCOPED_TRACE("space left: " + std::to_string(space));
        WatchedDisk disk;
        disk.spaceLeft = space;
        const ScriptWriteResult script = WriteScript(Script(), frames_, disk);
        const GameConfigResult config = UpdateGameConfig(Script(), "F3", disk);
        // The script succeeds only when its own bytes fit. The configuration succeeds only when
        // both files fit, so the script's bytes count against the same space. With a 3000-byte
        // script and a 2000-byte configuration, 4000 bytes of space passes the script and fails
        // the configuration.
        EXPECT_EQ(script.ok(), space >= NewScript().size());
        EXPECT_EQ(config.ok(), space >= needed);
        if (!script.ok()) {
            EXPECT_EQ(script.status, ScriptWriteStatus::DiskFull);
        }
        if (!config.ok()) {
            EXPECT_EQ(config.status, GameConfigStatus::DiskFull);
        }
        ExpectOutcome(script, config);
        // Restores both files because a successful iteration replaced them, so each space value
        // starts from the same state.
        test::WriteBytes(Script(), kPreviousScript);
        test::WriteBytes(Config(), original_);
    }
}

// Each file reaches the disk before it takes the old one's place, and the
// rename reaches it after; the configuration is read only once the
// temporary name is held, and looked at again just before the rename.
TEST_F(GameDirectory, newFilesAreFlushedBeforeTheRenameAndTheDirectoryAfter)
{
    WatchedDisk disk;
    ASSERT_TRUE(WriteScript(Script(), frames_, disk).ok());
    // Seven steps and no Read: saving the script never reads the old one.
    ASSERT_EQ(disk.steps.size(), 7u);
    // The script's temporary name is taken from the first step, and only its ".wave.cfg." prefix
    // is checked, before the whole sequence is compared against it.
    const fs::path scriptTemp = disk.steps[0].file;
    EXPECT_TRUE(scriptTemp.filename().string().starts_with(".wave.cfg.")) << scriptTemp;
    EXPECT_EQ(disk.steps,
              (std::vector<StepTaken>{{Step::Create, scriptTemp},
                                      {Step::Write, scriptTemp},
                                      {Step::TakeOwner, scriptTemp},
                                      {Step::TakePermissions, scriptTemp},
                                      {Step::Flush, scriptTemp},
                                      {Step::RenameOver, scriptTemp},
                                      {Step::FlushDirectory, scriptTemp}}));

    // Cleared so the configuration's steps are compared on their own.
    disk.steps.clear();
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3", disk).ok());
    // The temporary name is created before the configuration is read, and Stamp checks the
    // configuration again just before RenameOver.
    EXPECT_EQ(disk.steps,
              (std::vector<StepTaken>{{Step::Create, Temp()},
                                      {Step::Read, Config()},
                                      {Step::Write, Temp()},
                                      {Step::TakeOwner, Temp()},
                                      {Step::TakePermissions, Temp()},
                                      {Step::Flush, Temp()},
                                      {Step::Stamp, Config()},
                                      {Step::RenameOver, Temp()},
                                      {Step::FlushDirectory, Temp()}}));
}

// Something else (the game, another editor) rewrites the configuration while
// it is being updated, just before the rename. The update starts over from
// the new content once; a second rewrite refuses it. Either way nothing the
// other writer wrote is lost.
struct RewriteCase {
    const char* label;
    // With 1 the update starts over once and succeeds; with 2 the restart sees a rewrite too and
    // is refused.
    int rewrites;  // how many updates of the configuration see a rewrite
    bool renamed;  // written beside and renamed over, rather than in place
    // The rewrite keeps the byte count, so the file's size alone cannot show the change.
    bool sameSize;
    GameConfigStatus status;
    friend void PrintTo(const RewriteCase& c, std::ostream* out) { *out << c.label; }
};

// Rewrites the configuration as another program would, either by renaming a new file over it or by
// writing into it in place.
class RewrittenMeanwhileTest : public GameDirectory, public ::testing::WithParamInterface<RewriteCase> {
protected:
    // The other writer's content, different each time.
    std::string Rewritten(int count) const
    {
        // In the same-size case the first four bytes become "//", a digit and a space, so count 2
        // gives "//2 " and the length stays the same; count % 10 keeps it to one digit. Otherwise
        // a seta line carrying count is appended.
        std::string text = original_;
        if (GetParam().sameSize)
            text.replace(0, 4, "//" + std::to_string(count % 10) + " ");
        else
            text += "seta other_writer \"" + std::to_string(count) + "\"\r\n";
        return text;
    }

    void Rewrite(int count)
    {
        const std::string text = Rewritten(count);
        // Renaming puts a different file in place of the configuration, the way a writer that
        // saves beside and renames does.
        if (GetParam().renamed) {
            test::WriteBytes(dir_ / "other.tmp", text);
            fs::rename(dir_ / "other.tmp", Config());
            return;
        }
        // Captured before the write so the new time can be set one second after it, even on a file
        // system with coarse timestamps.
        const auto before = fs::last_write_time(Config());
        test::WriteBytes(Config(), text);
        // A later write, even when the clock has not moved on since the read.
        fs::last_write_time(Config(), before + std::chrono::seconds(1));
    }
};

TEST_P(RewrittenMeanwhileTest, startsOverOnceThenRefusesLosingNothing)
{
    WatchedDisk disk;
    int rewrites = 0;
    // The hook rewrites the configuration at each Stamp until the case's count is reached, and
    // always lets the step go ahead. With a count of 1, the first Stamp sees a change and the
    // update starts over, and the second Stamp sees none.
    disk.beforeStep = [&](Step step, const fs::path&) {
        if (step == Step::Stamp && rewrites < GetParam().rewrites)
            Rewrite(++rewrites);
        return true;
    };
    const GameConfigResult result = UpdateGameConfig(Script(), "F3", disk);
    EXPECT_EQ(result.status, GetParam().status);
    const std::string last = Rewritten(rewrites);
    // On success the file is the latest rewrite with F3 bound; on refusal it is the latest rewrite
    // unchanged, so the other writer's content survives either way.
    EXPECT_EQ(test::ReadBytes(Config()), result.ok() ? RewriteGameConfig(last, "F3", "wave.cfg") : last);
    EXPECT_EQ(FileNames(dir_.path()), (std::vector<std::string>{"wave.cfg", "wolfconfig_mp.cfg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewrittenMeanwhileTest,
    ::testing::Values(RewriteCase{"renamedOverOnce", 1, true, false, GameConfigStatus::Updated},
                      RewriteCase{"writtenInPlaceOnce", 1, false, false, GameConfigStatus::Updated},
                      RewriteCase{"writtenInPlaceToTheSameSizeOnce", 1, false, true, GameConfigStatus::Updated},
                      RewriteCase{"renamedOverTwice", 2, true, false, GameConfigStatus::ChangedMeanwhile},
                      RewriteCase{"writtenInPlaceTwice", 2, false, false, GameConfigStatus::ChangedMeanwhile},
                      RewriteCase{"writtenInPlaceToTheSameSizeTwice", 2, false, true,
                                  GameConfigStatus::ChangedMeanwhile}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GameDirectory, readOnlyScriptIsNotReplaced)
{
    // Leaves only read rights on the script; the save must report NotWritable and leave no
    // temporary file behind.
    fs::permissions(Script(), fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    EXPECT_EQ(WriteScript(Script(), frames_).status, ScriptWriteStatus::NotWritable);
    EXPECT_EQ(test::ReadBytes(Script()), kPreviousScript);
    EXPECT_EQ(FileNames(dir_.path()), (std::vector<std::string>{"wave.cfg", "wolfconfig_mp.cfg"}));
}

TEST_F(GameDirectory, scriptNamedLikeADirectoryIsNotReplaced)
{
    // A directory sits where the script should be; the save must refuse it and leave the
    // directory's contents as they were.
    const fs::path taken = dir_ / "taken.cfg";
    fs::create_directory(taken);
    test::WriteBytes(taken / "inside", "kept");
    EXPECT_EQ(WriteScript(taken, frames_).status, ScriptWriteStatus::NotWritable);
    EXPECT_EQ(test::ReadBytes(taken / "inside"), "kept");
}

TEST(MissingScriptDirectory, nothingIsSavedOrCreatedAndNothingOpens)
{
    TempDir dir;
    // The Main directory does not exist. Neither call may create it, and each must report its own
    // status.
    const fs::path missing = dir / "Main";
    EXPECT_EQ(WriteScript(missing / "wave.cfg", Frames(3)).status, ScriptWriteStatus::WriteFailed);
    EXPECT_EQ(UpdateGameConfig(missing / "wave.cfg", "F3").status, GameConfigStatus::NoGameConfig);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_TRUE(FileNames(dir.path()).empty());
}

// Root writes into a read-only directory anyway, as the game itself would;
// anyone else is refused. tests/faults runs this as an unprivileged user too
// when the suite runs as root, with TAVRIMO_EXPECT_UNPRIVILEGED set.
TEST(ReadOnlyGameDirectory, savingFollowsTheRightToWriteThere)
{
    TempDir dir;
    const fs::path script = dir / "wave.cfg";
    const fs::path config = dir / "wolfconfig_mp.cfg";
    const std::string original = test::Fixture("all-function-keys.cfg");
    test::WriteBytes(script, kPreviousScript);
    test::WriteBytes(config, original);
    // Read and search rights for the owner only, so only a process allowed to ignore permissions
    // can write in the directory.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);

    // Opening a probe file for writing shows whether this process can write there anyway; the
    // expectations below branch on the answer.
    const fs::path probe = dir / "probe";
    const bool mayWrite = static_cast<bool>(std::ofstream(probe));
    fs::remove(probe);
    // With the variable set, a run meant to check refusal fails loudly instead of quietly taking
    // the writable branch.
    if (std::getenv("TAVRIMO_EXPECT_UNPRIVILEGED")) {
        ASSERT_FALSE(mayWrite) << "meant to run without the right to write into a read-only directory";
    }
    // Recorded so the test report shows which branch ran.
    RecordProperty("mayWriteReadOnlyDirectory", mayWrite ? "yes" : "no");

    const std::vector<AnimationFrame> frames = Frames(5);
    const ScriptWriteResult written = WriteScript(script, frames);
    const GameConfigResult updated = UpdateGameConfig(script, "F3");
    if (mayWrite) {
        EXPECT_TRUE(written.ok());
        EXPECT_TRUE(updated.ok());
        EXPECT_EQ(test::ReadBytes(script), BuildScript(frames).bytes);
        EXPECT_EQ(test::ReadBytes(config), RewriteGameConfig(original, "F3", "wave.cfg"));
    } else {
        EXPECT_EQ(written.status, ScriptWriteStatus::FolderNotWritable);
        EXPECT_EQ(updated.status, GameConfigStatus::FolderNotWritable);
        EXPECT_EQ(test::ReadBytes(script), kPreviousScript);
        EXPECT_EQ(test::ReadBytes(config), original);
    }
    EXPECT_EQ(FileNames(dir.path()), (std::vector<std::string>{"wave.cfg", "wolfconfig_mp.cfg"}));
}

// ---------------------------------------------------------------------------
// Opening scripts that are not what the writer makes.

using Editor = test::EditorStandIn;

std::string Repeat(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Every byte value from 0 to 255, repeated four times, making 1024 bytes; reading them is expected
// to succeed with no frames.
std::string AllBytes()
{
    std::string bytes;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>(b);
    return bytes;
}

struct OpenCase {
    const char* label;
    std::string bytes;
    ScriptReadStatus status;
    int line;  // where reading stopped, 0 when it did not
    std::vector<Editor::Frame> frames;
    friend void PrintTo(const OpenCase& c, std::ostream* out) { *out << c.label; }
};

class OpenOddScriptTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenOddScriptTest, readsWhatItCanAndStopsWhereItSays)
{
    TempDir dir;
    test::WriteBytes(dir / "odd.cfg", GetParam().bytes);
    Editor editor;
    const ScriptReadResult result = ReadScript(dir / "odd.cfg", editor);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.line, GetParam().line);
    EXPECT_EQ(editor.frames, GetParam().frames);
}

// A 40000-byte run used as a long line, a long name and a long delay; the cases expect the name to
// be refused but the delay to be kept.
const std::string kLong(40000, 'x');
// What the writer itself produces for two frames, the input for the carriage-return-only case.
const std::string kWritten = BuildScript(Frames(2)).bytes;

// Removes every '\n', so '\r' alone ends each line.
std::string WithCarriageReturnsOnly(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenOddScriptTest,
    ::testing::Values(
        OpenCase{"everyByteValue", AllBytes(), ScriptReadStatus::Read, 0, {}},
        OpenCase{"nulBytesAreKept",
                 std::string("set name ^1a\0b\r\nwait 1\0 0\r\n", 26),
                 ScriptReadStatus::Read,
                 0,
                 {{std::string("^1a\0b", 5), std::string("1\0 0", 4)}}},
        OpenCase{"longLineWithoutKeywords",
                 "set name ^1a\r\n" + kLong + "\r\nwait 2\r\n",
                 ScriptReadStatus::Read,
                 0,
                 {{"^1a", "2"}}},
        OpenCase{"longNameIsRefused",
                 "wait 1\r\nset name " + kLong + "\r\nwait 2\r\n",
                 ScriptReadStatus::NameRefused,
                 2,
                 {{"", "1"}}},
        OpenCase{"longDelayIsKept", "set name a\r\nwait " + kLong + "\r\n", ScriptReadStatus::Read, 0, {{"a", kLong}}},
        OpenCase{"keywordBeyondTheLongLinesReach",
                 "set name a\r\nwait 1\r\n" + kLong + "wait 2\r\n",
                 ScriptReadStatus::KeywordTooFar,
                 3,
                 {{"a", "1"}}},
        OpenCase{"hundredThousandLinesBeforeAFrame",
                 Repeat("// filler\r\n", 99998) + "set name ^2end\r\nwait 5\r\n",
                 ScriptReadStatus::Read,
                 0,
                 {{"^2end", "5"}}},
        OpenCase{"hundredThousandLinesOfFrames", Repeat("set name ^3n\r\nwait 4\r\n", 50000),
                 ScriptReadStatus::ListFull, 202, std::vector<Editor::Frame>(100, {"^3n", "4"})},
        OpenCase{"carriageReturnsOnly",
                 WithCarriageReturnsOnly(kWritten),
                 ScriptReadStatus::Read,
                 0,
                 {{"^1wave^40", "10"}, {"^1wave^41", "11"}}}),
    [](const auto& info) { return std::string(info.param.label); });

// A program file opened by mistake holds "wait" and the like here and there.
TEST(OpenOddScript, executableFileGivesAtMostAFullList)
{
#ifndef __linux__
    // /proc/self/exe exists only on Linux.
    GTEST_SKIP() << "needs /proc/self/exe";
#endif
    Editor editor;
    // Reads the running test program itself. Only three things are required: the file opens, no
    // more than 100 frames are added, and a ListFull result means the list holds exactly 100.
    const ScriptReadResult result = ReadScript("/proc/self/exe", editor);
    EXPECT_NE(result.status, ScriptReadStatus::CannotOpen);
    EXPECT_LE(editor.frames.size(), 100u);
    if (result.status == ScriptReadStatus::ListFull) {
        EXPECT_EQ(editor.frames.size(), 100u);
    }
}

}  // namespace
}  // namespace tavrimo
