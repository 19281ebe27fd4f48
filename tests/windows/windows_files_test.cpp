#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "colour/name_document.h"
#include "script/file_system.h"
#include "script/game_config.h"
#include "script/script_writer.h"
#include "test_support.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::WriteBytes;

std::vector<AnimationFrame> Frames(std::string_view delay)
{
    return {{WriteNameDocument(test::Coloured({{"wave", test::kRed}})), std::string(delay)}};
}

std::set<std::wstring> FileNamesIn(const fs::path& directory)
{
    std::set<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().wstring());
    return names;
}

bool IsReadOnly(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

void SetReadOnly(const fs::path& path)
{
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY)) << path;
}

// A game directory below a throw-away one. Windows refuses to delete
// read-only files, so they are made writable again on the way out.
class GameDirectoryTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const auto& entry : fs::recursive_directory_iterator(root_.path()))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }

    fs::path MakeGameDir(const fs::path& below)
    {
        const fs::path gameDir = root_.path() / below;
        fs::create_directories(gameDir);
        return gameDir;
    }

    test::TempDir root_;
};

// --- Separators, blanks and letters beyond ASCII -----------------------------

enum class Separators { Backslashes, Slashes, Mixed };

// The same path spelled with other separators.
fs::path Spelled(const fs::path& path, Separators separators)
{
    std::wstring text = path.wstring();
    bool slash = false;
    for (wchar_t& c : text) {
        if (c != L'\\' && c != L'/')
            continue;
        slash = separators == Separators::Slashes || (separators == Separators::Mixed && !slash);
        c = slash ? L'/' : L'\\';
    }
    return text;
}

struct Place {
    const char* label;
    const char8_t* directory;
};

std::string SaveInPlaceName(const ::testing::TestParamInfo<std::tuple<Place, Separators>>& info)
{
    static constexpr const char* kSeparators[] = {"Backslashes", "Slashes", "Mixed"};
    return std::string(std::get<0>(info.param).label) + kSeparators[static_cast<int>(std::get<1>(info.param))];
}

class SaveInPlaceTest : public GameDirectoryTest,
                        public ::testing::WithParamInterface<std::tuple<Place, Separators>> {};

// Saving twice also replaces a script and a configuration that exist: the C
// library's rename refuses to do that on Windows.
TEST_P(SaveInPlaceTest, writesTheScriptAndBindsItTwice)
{
    const auto [place, separators] = GetParam();
    const fs::path gameDir = MakeGameDir(place.directory);
    const std::string original = test::Fixture("wolfconfig_mp.cfg");
    WriteBytes(gameDir / L"wolfconfig_mp.cfg", original);
    const fs::path script = Spelled(gameDir / L"wave.cfg", separators);

    for (std::string_view delay : {"10", "20"}) {
        ASSERT_TRUE(WriteScript(script, Frames(delay)).ok()) << delay;
        ASSERT_TRUE(UpdateGameConfig(script, "F3").ok()) << delay;
        EXPECT_EQ(ReadBytes(gameDir / L"wave.cfg"), BuildScript(Frames(delay)).bytes);
    }
    const std::string config = ReadBytes(gameDir / L"wolfconfig_mp.cfg");
    EXPECT_EQ(config, RewriteGameConfig(original, "F3", "wave.cfg"));
    EXPECT_TRUE(config.ends_with("\r\nbind F3 \"exec wave.cfg\"\r\n"));
    EXPECT_EQ(FileNamesIn(gameDir), (std::set<std::wstring>{L"wave.cfg", L"wolfconfig_mp.cfg"}));
}

INSTANTIATE_TEST_SUITE_P(
    Places, SaveInPlaceTest,
    ::testing::Combine(::testing::Values(Place{"plain", u8"Main"},
                                         Place{"blanks", u8"Return To Castle Wolfenstein/Main"},
                                         Place{"accents", u8"Spiele f\u00FCr J\u00F6rg \u2013 \u00C9t\u00E9/Main"},
                                         // Outside the ANSI code page: reachable by wide names only.
                                         Place{"cyrillic", u8"\u0418\u0433\u0440\u044B \u03A9/Main"}),
                       ::testing::Values(Separators::Backslashes, Separators::Slashes, Separators::Mixed)),
    SaveInPlaceName);

// The game splits its exec command at bytes above 127 on Windows too, so a
// script named beyond ASCII could never run: refused, and nothing created.
TEST_F(GameDirectoryTest, scriptNameBeyondAsciiIsRefused)
{
    const fs::path gameDir = MakeGameDir(u8"Spiele f\u00FCr J\u00F6rg/Main");
    WriteBytes(gameDir / L"wolfconfig_mp.cfg", "");
    for (const wchar_t* name : {L"W\u00E4lle.cfg", L"\u20AC\u2122.cfg", L"\u03A9mega.cfg"}) {
        const ScriptWriteResult result = WriteScript(gameDir / name, Frames("5"));
        EXPECT_EQ(result.status, ScriptWriteStatus::UnusableFileName);
        EXPECT_EQ(result.fileNameProblem, FileNameProblem::NotAscii);
    }
    EXPECT_EQ(FileNamesIn(gameDir), (std::set<std::wstring>{L"wolfconfig_mp.cfg"}));
    EXPECT_EQ(ReadBytes(gameDir / L"wolfconfig_mp.cfg"), "");
}

// --- The read-only attribute ---------------------------------------------------

TEST_F(GameDirectoryTest, readOnlyConfigurationIsRefusedAndLeftUnchanged)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    const fs::path config = gameDir / L"wolfconfig_mp.cfg";
    const std::string original = test::Fixture("all-function-keys.cfg");
    WriteBytes(config, original);
    SetReadOnly(config);

    EXPECT_FALSE(RealFileSystem().IsWritableFile(config));
    EXPECT_EQ(UpdateGameConfig(gameDir / L"wave.cfg", "F3").status, GameConfigStatus::NotWritable);
    EXPECT_EQ(ReadBytes(config), original);
    EXPECT_TRUE(IsReadOnly(config));
}

TEST_F(GameDirectoryTest, readOnlyScriptIsRefusedAndLeftUnchanged)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    const fs::path script = gameDir / L"wave.cfg";
    WriteBytes(script, "previous");
    SetReadOnly(script);

    EXPECT_EQ(WriteScript(script, Frames("10")).status, ScriptWriteStatus::NotWritable);
    EXPECT_EQ(ReadBytes(script), "previous");
    EXPECT_TRUE(IsReadOnly(script));
    EXPECT_EQ(FileNamesIn(gameDir), std::set<std::wstring>{L"wave.cfg"});
}

// --- Files held open by another program ---------------------------------------
// Windows does not replace a file that another program holds open (the C
// runtime opens files without letting others delete them): the save fails
// and the file stays as it was.

TEST_F(GameDirectoryTest, configurationHeldOpenIsLeftAsItWasUntilReleased)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    const fs::path config = gameDir / L"wolfconfig_mp.cfg";
    WriteBytes(config, "seta a 1\r\n");
    {
        std::ifstream held(config, std::ios::binary);
        ASSERT_TRUE(held);
        EXPECT_EQ(UpdateGameConfig(gameDir / L"wave.cfg", "F3").status, GameConfigStatus::ReplaceFailed);
        EXPECT_EQ(ReadBytes(config), "seta a 1\r\n");
    }
    ASSERT_TRUE(UpdateGameConfig(gameDir / L"wave.cfg", "F3").ok());
    EXPECT_EQ(ReadBytes(config), "seta a 1\r\nbind F3 \"exec wave.cfg\"\r\n");
    EXPECT_EQ(FileNamesIn(gameDir), std::set<std::wstring>{L"wolfconfig_mp.cfg"});
}

TEST_F(GameDirectoryTest, scriptHeldOpenIsLeftAsItWasAndNoTemporaryFileStays)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    const fs::path script = gameDir / L"wave.cfg";
    // A script saved before: replaced without a backup first.
    const std::string previous = BuildScript({}).bytes + "set name previous\r\nwait 10\r\n";
    WriteBytes(script, previous);
    std::ifstream held(script, std::ios::binary);
    ASSERT_TRUE(held);
    EXPECT_EQ(WriteScript(script, Frames("10")).status, ScriptWriteStatus::WriteFailed);
    EXPECT_EQ(ReadBytes(script), previous);
    EXPECT_EQ(FileNamesIn(gameDir), std::set<std::wstring>{L"wave.cfg"});
}

// --- Other names of the configuration -------------------------------------------

class ReservedNameTest : public GameDirectoryTest, public ::testing::WithParamInterface<const wchar_t*> {};

// Each of these names opens the configuration (or its temporary file) on
// Windows; saving under it would overwrite the player's configuration.
TEST_P(ReservedNameTest, isRefusedAndTheConfigurationStays)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    const fs::path config = gameDir / L"wolfconfig_mp.cfg";
    WriteBytes(config, "seta a 1\r\n");
    EXPECT_EQ(WriteScript(gameDir / GetParam(), Frames("10")).status, ScriptWriteStatus::ReservedName);
    EXPECT_EQ(ReadBytes(config), "seta a 1\r\n");
    EXPECT_EQ(FileNamesIn(gameDir), std::set<std::wstring>{L"wolfconfig_mp.cfg"});
}

INSTANTIATE_TEST_SUITE_P(Names, ReservedNameTest,
                         ::testing::Values(L"WOLFCONFIG_MP.CFG", L"WolfConfig_Mp.Cfg", L"wolfconfig_mp.cfg.",
                                           L"wolfconfig_mp.cfg ", L"Wolfconfig_mp.cfg . .", L"WONFCONFIG_MP_TVM.CFG",
                                           L"wonfconfig_mp_tvm.cfg."));

// A short 8.3 name leads to the file as its long name does. The temporary
// file stays beside a read-only configuration, so it can be met this way too.
class ShortNameTest : public GameDirectoryTest, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(ShortNameTest, ofTheConfigurationOrItsTemporaryFileIsRefused)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    WriteBytes(gameDir / L"wolfconfig_mp.cfg", "config");
    WriteBytes(gameDir / L"wonfconfig_mp_tvm.cfg", "temporary");
    const fs::path target = gameDir / GetParam();
    wchar_t shortPath[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameW(target.c_str(), shortPath, MAX_PATH), 0u);
    if (fs::path(shortPath).filename() == target.filename())
        GTEST_SKIP() << "this volume keeps no short names";

    EXPECT_EQ(WriteScript(shortPath, Frames("10")).status, ScriptWriteStatus::ReservedName)
        << fs::path(shortPath).filename();
    EXPECT_EQ(ReadBytes(gameDir / L"wolfconfig_mp.cfg"), "config");
    EXPECT_EQ(ReadBytes(gameDir / L"wonfconfig_mp_tvm.cfg"), "temporary");
    EXPECT_EQ(FileNamesIn(gameDir), (std::set<std::wstring>{L"wolfconfig_mp.cfg", L"wonfconfig_mp_tvm.cfg"}));
}

INSTANTIATE_TEST_SUITE_P(Files, ShortNameTest, ::testing::Values(L"wolfconfig_mp.cfg", L"wonfconfig_mp_tvm.cfg"));

// --- Replacing in one step ------------------------------------------------------

// A watcher looks for the file, without opening it, all the while it is
// replaced again and again: it must never find it missing.
TEST(RealFileSystemReplace, replacesAnExistingFileWithoutAMomentWithoutIt)
{
    test::TempDir dir;
    const fs::path target = dir / "wolfconfig_mp.cfg";
    WriteBytes(target, "0");

    std::atomic<int> looks{0};
    std::atomic<int> missing{0};
    std::jthread watcher([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES)
                ++missing;
            ++looks;
        }
    });

    int replaced = 0;
    bool failed = false;
    // At least 200 replacements, and enough that the watcher looked throughout.
    while (!failed && (replaced < 200 || looks < 2000)) {
        CreatedFile next = RealFileSystem().CreateNew(dir / ("next-" + std::to_string(replaced + 1)), target);
        failed = !next.file || !next.file->Write(std::to_string(replaced + 1)) || !next.file->Flush()
            || !next.file->RenameOver(target);
        if (!failed)
            ++replaced;
    }
    watcher.request_stop();
    watcher.join();

    EXPECT_FALSE(failed) << "replacement " << replaced + 1 << " failed";
    EXPECT_EQ(missing, 0) << "in " << looks << " looks during " << replaced << " replacements";
    EXPECT_EQ(ReadBytes(target), std::to_string(replaced));
    EXPECT_EQ(FileNamesIn(dir.path()), std::set<std::wstring>{L"wolfconfig_mp.cfg"});
}

// --- Exclusive creation, owners and links ------------------------------------------
// The new file is opened without letting others delete or rename it: until
// it is renamed or closed, no other save can take its name, and that is the
// lock that keeps two saves of the configuration apart (POSIX systems lock
// the directory instead).

TEST_F(GameDirectoryTest, temporaryFileBeingWrittenCannotBeTakenByAnyoneElse)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    const fs::path config = gameDir / L"wolfconfig_mp.cfg";
    const fs::path temp = gameDir / L"wonfconfig_mp_tvm.cfg";
    WriteBytes(config, "seta a 1\r\n");
    CreatedFile held = RealFileSystem().CreateLocked(temp, config, std::chrono::milliseconds(0));
    ASSERT_EQ(held.status, CreateStatus::Created);
    EXPECT_FALSE(DeleteFileW(temp.c_str()));
    EXPECT_FALSE(MoveFileExW(temp.c_str(), (gameDir / L"elsewhere.cfg").c_str(), 0));
    EXPECT_EQ(RealFileSystem().CreateNew(temp, config).status, CreateStatus::Exists);
    EXPECT_EQ(RealFileSystem().CreateLocked(temp, config, std::chrono::milliseconds(50)).status, CreateStatus::Busy);

    // Once in the configuration's place it opens as any file does: the save
    // lets it go as it renames it.
    ASSERT_TRUE(held.file->Write("seta b 2\r\n") && held.file->RenameOver(config));
    EXPECT_EQ(ReadBytes(config), "seta b 2\r\n");
    EXPECT_TRUE(RealFileSystem().IsWritableFile(config));
    held.file.reset();
    EXPECT_EQ(FileNamesIn(gameDir), std::set<std::wstring>{L"wolfconfig_mp.cfg"});
}

// Windows keeps no owner and group that a save could take from the game: the
// new file gets the permissions its directory hands down, and the saving
// user owns it. Its one permission bit, read-only, is off on any file that
// may be replaced, and a read-only file is refused (above).
TEST_F(GameDirectoryTest, savedConfigurationIsAnOrdinaryFileOfTheSavingUser)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    const fs::path config = gameDir / L"wolfconfig_mp.cfg";
    WriteBytes(config, "seta a 1\r\n");
    ASSERT_TRUE(UpdateGameConfig(gameDir / L"wave.cfg", "F3").ok());
    const DWORD attributes = GetFileAttributesW(config.c_str());
    EXPECT_EQ(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY), 0u);
}

// Creating a symbolic link on Windows takes administrator rights or the
// developer mode; where it works, the file the link leads to is replaced
// and the link stays a link, as on POSIX systems.
TEST_F(GameDirectoryTest, configurationLinkIsFollowedWhereWindowsAllowsLinks)
{
    const fs::path gameDir = MakeGameDir(u8"Main");
    const fs::path real = MakeGameDir(u8"dotfiles") / L"wolfconfig_mp.cfg";
    WriteBytes(real, "seta a 1\r\n");
    const fs::path link = gameDir / L"wolfconfig_mp.cfg";
    // Wine says yes and makes nothing.
    const bool made = CreateSymbolicLinkW(link.c_str(), real.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD attributes = GetFileAttributesW(link.c_str());
    if (!made || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        GTEST_SKIP() << "no symbolic link could be made here";
    ASSERT_TRUE(UpdateGameConfig(gameDir / L"wave.cfg", "F3").ok());
    EXPECT_EQ(ReadBytes(real), "seta a 1\r\nbind F3 \"exec wave.cfg\"\r\n");
    EXPECT_NE(GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u) << "the link stays a link";
    EXPECT_EQ(FileNamesIn(real.parent_path()), std::set<std::wstring>{L"wolfconfig_mp.cfg"});
}

}  // namespace
}  // namespace tavrimo
