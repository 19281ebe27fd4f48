// Saving on the real disk when more than the editor is at work: another save
// of the same configuration at the same moment, what an earlier save left
// behind, symbolic links, files of other users, long names.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <set>
#endif

#include "colour/name_document.h"
#include "script/file_replacement.h"
#include "script/game_config.h"
#include "script/script_location.h"
#include "script/script_writer.h"
#include "script/watched_disk.h"
#include "test_support.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;
using test::FileNames;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

using Names = std::vector<std::string>;

// --- Two saves of one configuration at once ---------------------------------------

// The fixture's lines again and again, to about `size` bytes.
std::string ConfigurationOfSize(std::size_t size)
{
    const std::string lines = test::Fixture("wolfconfig_mp.cfg");
    std::string config;
    config.reserve(size + lines.size());
    while (config.size() < size)
        config += lines;
    return config;
}

struct ConcurrencyCase {
    const char* label;
    std::size_t size;
    int rounds;
    friend void PrintTo(const ConcurrencyCase& c, std::ostream* out) { *out << c.label; }
};

class ConcurrentSaveTest : public ::testing::TestWithParam<ConcurrencyCase> {};

// Two editors bind different keys in one configuration at the same moment,
// round after round, each with its own handles. A round ends with both
// bindings there, or with one save refused and the configuration exactly as
// the other left it: never an empty file, never a lost line.
TEST_P(ConcurrentSaveTest, neverLosesTheOthersBinding)
{
    TempDir dir;
    const fs::path config = dir / "wolfconfig_mp.cfg";
    std::string before = ConfigurationOfSize(GetParam().size);
    WriteBytes(config, before);
    int refused = 0;
    for (int round = 1; round <= GetParam().rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Both start together: each waits until the other is there too.
        std::atomic<int> arrived{0};
        GameConfigResult first, second;
        auto save = [&](GameConfigResult& result, const char* script, const char* key) {
            ++arrived;
            while (arrived < 2)
                std::this_thread::yield();
            result = UpdateGameConfig(dir / script, key);
        };
        {
            std::jthread a(save, std::ref(first), "a.cfg", "F5");
            std::jthread b(save, std::ref(second), "b.cfg", "F6");
        }
        const std::string after = ReadBytes(config);
        const std::string withA = RewriteGameConfig(before, "F5", "a.cfg");
        const std::string withB = RewriteGameConfig(before, "F6", "b.cfg");
        for (const GameConfigResult& result : {first, second}) {
            if (!result.ok()) {
                EXPECT_TRUE(result.status == GameConfigStatus::Busy
                            || result.status == GameConfigStatus::ChangedMeanwhile)
                    << static_cast<int>(result.status);
            }
        }
        if (first.ok() && second.ok()) {
            EXPECT_TRUE(after == RewriteGameConfig(withA, "F6", "b.cfg")
                        || after == RewriteGameConfig(withB, "F5", "a.cfg"))
                << "a binding or a line was lost; " << after.size() << " bytes";
        } else {
            ++refused;
            ASSERT_TRUE(first.ok() || second.ok()) << "both saves refused";
            EXPECT_EQ(after, first.ok() ? withA : withB);
        }
        ASSERT_EQ(FileNames(dir.path()), Names{"wolfconfig_mp.cfg"});
        before = after;
    }
    RecordProperty("refused", refused);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConcurrentSaveTest,
                         ::testing::Values(ConcurrencyCase{"fixture", 0, 200},
                                           ConcurrencyCase{"tenMebibytes", 10 << 20, 10}),
                         [](const auto& info) { return std::string(info.param.label); });

// --- What an earlier save left at the temporary name ---------------------------------

class GameDirectoryTest : public ::testing::Test {
protected:
    GameDirectoryTest() { WriteBytes(Config(), original_); }

    fs::path Script() const { return dir_ / "wave.cfg"; }
    fs::path Config() const { return dir_ / "wolfconfig_mp.cfg"; }
    fs::path Temp() const { return dir_ / "wonfconfig_mp_tvm.cfg"; }
    std::string Bound() const { return RewriteGameConfig(original_, "F3", "wave.cfg"); }

    TempDir dir_;
    const std::string original_ = test::Fixture("all-function-keys.cfg");
};

// A save that ended without its rename (a read-only configuration, a crash)
// left its temporary file: the next save takes the name over.
TEST_F(GameDirectoryTest, leftoverTemporaryFileDoesNotBlockTheNextSave)
{
    fs::permissions(Config(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(UpdateGameConfig(Script(), "F3").status, GameConfigStatus::NotWritable);
    ASSERT_EQ(ReadBytes(Temp()), Bound());
    EXPECT_EQ(UpdateGameConfig(Script(), "F3").status, GameConfigStatus::NotWritable);

    fs::permissions(Config(), fs::perms::owner_write, fs::perm_options::add);
    WriteBytes(Temp(), "half a conf");
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    EXPECT_EQ(ReadBytes(Config()), Bound());
    EXPECT_EQ(FileNames(dir_.path()), Names{"wolfconfig_mp.cfg"});
}

// While another save holds the temporary name, a save waits for it, and
// refuses once the wait is over; it never takes the name from under it.
TEST_F(GameDirectoryTest, saveHeldByAnotherIsWaitedForThenRefused)
{
    CreatedFile held = RealFileSystem().CreateLocked(Temp(), Config(), std::chrono::milliseconds(0));
    ASSERT_EQ(held.status, CreateStatus::Created);
    ASSERT_TRUE(held.file->Write("the other save's bytes"));

    test::WatchedDisk disk;  // waits a fraction of a second rather than the editor's seconds
    EXPECT_EQ(UpdateGameConfig(Script(), "F3", disk).status, GameConfigStatus::Busy);
    EXPECT_EQ(ReadBytes(Config()), original_);
#ifdef _WIN32
    EXPECT_TRUE(fs::exists(Temp()));  // Windows lets no one else open it while it is held
#else
    EXPECT_EQ(ReadBytes(Temp()), "the other save's bytes");
#endif

    held.file->Discard();
    held.file.reset();
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3", disk).ok());
    EXPECT_EQ(ReadBytes(Config()), Bound());
    EXPECT_EQ(FileNames(dir_.path()), Names{"wolfconfig_mp.cfg"});
}

// --- Long script names -------------------------------------------------------------

struct LongNameCase {
    const char* label;
    std::string name;
    friend void PrintTo(const LongNameCase& c, std::ostream* out) { *out << c.label; }
};

std::string Repeat(std::string_view text, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// True when `size` units of the name end at the end of a character.
bool EndsAtACharacter(const fs::path::string_type& name, std::size_t size)
{
    if (size >= name.size())
        return true;
    const auto next = static_cast<unsigned long>(name[size]);
    if constexpr (sizeof(fs::path::value_type) == 1)
        return (next & 0xC0) != 0x80;
    else
        return next < 0xDC00 || next > 0xDFFF;
}

class LongNameTest : public ::testing::TestWithParam<LongNameCase> {};

// A file with the longest name the file system allows is replaced, and its
// temporary name stays within the limit too, with no letter cut in two.
TEST_P(LongNameTest, isReplacedThroughATemporaryNameWithinTheLimit)
{
    const std::string& utf8 = GetParam().name;
    const fs::path name = std::u8string(utf8.begin(), utf8.end());
    TempDir dir;
    const fs::path target = dir.path() / name;
    WriteBytes(target, "previous");
    const fs::path temporary = TemporaryNameFor(target, ".tvm-abcdefgh");
    const auto native = temporary.filename().native();
    EXPECT_LE(temporary.filename().u8string().size(), 255u);
    const fs::path::string_type kept = native.substr(1, native.size() - 1 - 13);
    EXPECT_EQ(name.native().substr(0, kept.size()), kept);
    EXPECT_TRUE(EndsAtACharacter(name.native(), kept.size())) << "a character cut in two";

    EXPECT_EQ(ReplaceFile(target, "new", RealFileSystem()), ReplaceStatus::Replaced);
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(FileNames(dir.path()).size(), 1u);
}

// Windows counts 255 UTF-16 units, where "é" is one; Wine turns the name
// into a Linux one of 255 bytes, where it is two.
INSTANTIATE_TEST_SUITE_P(Names, LongNameTest,
                         ::testing::Values(LongNameCase{"fitsWithRoomToSpare", std::string(241, 'w') + ".cfg"},
                                           LongNameCase{"longestAscii", std::string(251, 'w') + ".cfg"},
                                           LongNameCase{"cutInsideALetter", Repeat("\xC3\xA9", 125) + "w.cfg"},
                                           LongNameCase{"longestWithLetters", "w" + Repeat("\xC3\xA9", 125) + ".cfg"}),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Links and owners: what POSIX systems keep ---------------------------------------

#ifndef _WIN32

std::vector<AnimationFrame> Frames(std::string_view delay)
{
    return {{WriteNameDocument(test::Coloured({{"wave", test::kRed}})), std::string(delay)}};
}

struct LinkCase {
    const char* label;
    bool configLinked;
    bool scriptLinked;
    bool relative;
    int hops;  // links in a row
    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.label; }
};

class LinkTest : public ::testing::TestWithParam<LinkCase> {
protected:
    // Main/<name> leads, through `hops` links, to dotfiles/<name>.
    fs::path Link(const std::string& name, const std::string& content)
    {
        const fs::path real = dotfiles_ / name;
        WriteBytes(real, content);
        fs::path next = real;
        for (int hop = GetParam().hops; hop > 1; --hop) {
            const fs::path link = dotfiles_ / (name + ".link" + std::to_string(hop));
            fs::create_symlink(next.filename(), link);
            next = link;
        }
        const fs::path link = main_ / name;
        fs::create_symlink(GetParam().relative ? fs::path("..") / "dotfiles" / next.filename() : next, link);
        links_.emplace_back(link, fs::read_symlink(link));
        return real;
    }

    void ExpectLinksUnchanged() const
    {
        for (const auto& [link, target] : links_) {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << link;
            EXPECT_EQ(fs::read_symlink(link), target) << link;
        }
    }

    TempDir dir_;
    const fs::path main_ = dir_ / "Main";
    const fs::path dotfiles_ = dir_ / "dotfiles";
    std::vector<std::pair<fs::path, fs::path>> links_;
};

// Players keep their configuration in a repository and link it into the
// game's directory: the file the link leads to is the one replaced, in its
// own directory, and the link stays a link.
TEST_P(LinkTest, savingReplacesTheFileTheLinkLeadsTo)
{
    fs::create_directories(main_);
    fs::create_directories(dotfiles_);
    const std::string original = test::Fixture("wolfconfig_mp.cfg");
    const fs::path config = GetParam().configLinked ? Link("wolfconfig_mp.cfg", original) : main_ / "wolfconfig_mp.cfg";
    const fs::path script = GetParam().scriptLinked ? Link("wave.cfg", "previous") : main_ / "wave.cfg";
    if (!GetParam().configLinked)
        WriteBytes(config, original);

    ASSERT_TRUE(WriteScript(main_ / "wave.cfg", Frames("10")).ok());
    ASSERT_TRUE(UpdateGameConfig(main_ / "wave.cfg", "F3").ok());
    EXPECT_EQ(ReadBytes(script), BuildScript(Frames("10")).bytes);
    EXPECT_EQ(ReadBytes(config), RewriteGameConfig(original, "F3", "wave.cfg"));
    ExpectLinksUnchanged();
    for (const fs::path& directory : {main_, dotfiles_})
        for (const std::string& name : FileNames(directory))
            EXPECT_FALSE(name.starts_with(".") || name == kGameConfigTempName) << "left behind: " << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkTest,
                         ::testing::Values(LinkCase{"configurationByAbsoluteLink", true, false, false, 1},
                                           LinkCase{"configurationByRelativeLink", true, false, true, 1},
                                           LinkCase{"scriptByAbsoluteLink", false, true, false, 1},
                                           LinkCase{"bothByRelativeLinks", true, true, true, 1},
                                           LinkCase{"bothThroughThreeLinksInARow", true, true, true, 3}),
                         [](const auto& info) { return std::string(info.param.label); });

// A script whose link leads to the configuration, or to the temporary file
// beside the configuration the link leads to, would overwrite the player's
// settings.
TEST(ScriptLink, leadingToTheConfigurationOrItsTemporaryFileIsRefused)
{
    TempDir dir;
    fs::create_directories(dir / "Main");
    fs::create_directories(dir / "dotfiles");
    WriteBytes(dir / "dotfiles" / "wolfconfig_mp.cfg", "seta a 1\r\n");
    fs::create_hard_link(dir / "dotfiles" / "wolfconfig_mp.cfg", dir / "dotfiles" / "second-name.cfg");
    fs::create_symlink(dir / "dotfiles" / "wolfconfig_mp.cfg", dir / "Main" / "wolfconfig_mp.cfg");
    for (const char* target : {"wolfconfig_mp.cfg", "WOLFCONFIG_MP.CFG", "wonfconfig_mp_tvm.cfg", "second-name.cfg"}) {
        SCOPED_TRACE(target);
        const fs::path script = dir / "Main" / "wave.cfg";
        fs::remove(script);
        fs::create_symlink(dir / "dotfiles" / target, script);
        EXPECT_EQ(WriteScript(script, Frames("10")).status, ScriptWriteStatus::ReservedName);
        EXPECT_EQ(ReadBytes(dir / "dotfiles" / "wolfconfig_mp.cfg"), "seta a 1\r\n");
        EXPECT_EQ(FileNames(dir / "dotfiles"), (Names{"second-name.cfg", "wolfconfig_mp.cfg"}));
    }
}

TEST(ScriptLink, leadingNowhereCreatesTheFileItNames)
{
    TempDir dir;
    fs::create_directories(dir / "dotfiles");
    fs::create_symlink(fs::path("dotfiles") / "wave.cfg", dir / "wave.cfg");
    ASSERT_TRUE(WriteScript(dir / "wave.cfg", Frames("10")).ok());
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "wave.cfg")));
    EXPECT_EQ(ReadBytes(dir / "dotfiles" / "wave.cfg"), BuildScript(Frames("10")).bytes);
}

// A link planted at the temporary name is never written through: it goes,
// and the file it leads to stays as it was.
TEST_F(GameDirectoryTest, linkAtTheTemporaryNameIsNotFollowed)
{
    const fs::path victim = dir_ / "victim";
    WriteBytes(victim, "not yours");
    fs::create_symlink(victim, Temp());
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    EXPECT_EQ(ReadBytes(victim), "not yours");
    EXPECT_EQ(ReadBytes(Config()), Bound());
    EXPECT_EQ(FileNames(dir_.path()), (Names{"victim", "wolfconfig_mp.cfg"}));

    fs::create_symlink(victim, Temp());
    fs::permissions(Config(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(UpdateGameConfig(Script(), "F3").status, GameConfigStatus::NotWritable);
    EXPECT_EQ(ReadBytes(victim), "not yours");
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(Temp())));
}

// A second name of the configuration (a hard link) keeps the old content: the
// new file takes one name's place, as any replacement by renaming does.
TEST_F(GameDirectoryTest, hardLinkedConfigurationIsReplacedUnderItsOwnNameOnly)
{
    fs::create_hard_link(Config(), dir_ / "second-name.cfg");
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    EXPECT_EQ(ReadBytes(Config()), Bound());
    EXPECT_EQ(ReadBytes(dir_ / "second-name.cfg"), original_);
}

struct PermissionCase {
    const char* label;
    fs::perms perms;
    bool config;
    friend void PrintTo(const PermissionCase& c, std::ostream* out) { *out << c.label; }
};

class TemporaryPermissionsTest : public GameDirectoryTest, public ::testing::WithParamInterface<PermissionCase> {};

// Until it is complete, the new file lets no one do more than the file it
// replaces does; once in place it has exactly that file's permissions.
TEST_P(TemporaryPermissionsTest, areNeverWiderThanTheTargets)
{
    const fs::path target = GetParam().config ? Config() : Script();
    WriteBytes(target, original_);
    fs::permissions(target, GetParam().perms, fs::perm_options::replace);
    const bool readOnly = (GetParam().perms & fs::perms::owner_write) == fs::perms::none;

    test::WatchedDisk disk;
    std::vector<fs::perms> seen;
    disk.beforeStep = [&](test::Step step, const fs::path& file) {
        if (step == test::Step::Write || step == test::Step::TakeOwner || step == test::Step::RenameOver)
            seen.push_back(fs::symlink_status(file).permissions());
        return true;
    };
    if (GetParam().config) {
        EXPECT_EQ(UpdateGameConfig(Script(), "F3", disk).ok(), !readOnly);
    } else {
        EXPECT_EQ(WriteScript(Script(), Frames("10"), disk).ok(), !readOnly);
    }
    ASSERT_FALSE(seen.empty());
    for (fs::perms perms : seen)
        EXPECT_EQ(perms & ~GetParam().perms, fs::perms::none) << static_cast<int>(perms);
    if (!readOnly) {
        EXPECT_EQ(seen.back(), GetParam().perms);
        EXPECT_EQ(fs::status(target).permissions(), GetParam().perms);
    } else if (GetParam().config) {
        // The new content stays beside a read-only configuration, as private as it.
        EXPECT_EQ(fs::status(Temp()).permissions() & ~GetParam().perms, fs::perms::none);
    }
}

constexpr fs::perms kOwnerRead = fs::perms::owner_read;
constexpr fs::perms kOwnerWrite = fs::perms::owner_write;
constexpr fs::perms kGroupRead = fs::perms::group_read;
constexpr fs::perms kGroupWrite = fs::perms::group_write;
constexpr fs::perms kOthersRead = fs::perms::others_read;

INSTANTIATE_TEST_SUITE_P(
    Cases, TemporaryPermissionsTest,
    ::testing::Values(PermissionCase{"privateConfiguration", kOwnerRead | kOwnerWrite, true},
                      PermissionCase{"readOnlyPrivateConfiguration", kOwnerRead, true},
                      PermissionCase{"groupConfiguration", kOwnerRead | kOwnerWrite | kGroupRead | kGroupWrite, true},
                      PermissionCase{"everyoneReadsConfiguration", kOwnerRead | kOwnerWrite | kGroupRead | kOthersRead,
                                     true},
                      PermissionCase{"privateScript", kOwnerRead | kOwnerWrite, false},
                      PermissionCase{"groupScript", kOwnerRead | kOwnerWrite | kGroupRead | kGroupWrite, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Saved through sudo, or by root for the game's user: the configuration and
// the script stay the game user's, so the game can still write them.
TEST_F(GameDirectoryTest, savingAsRootKeepsTheOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can save another user's file and give it back";
    constexpr uid_t kOwner = 65534;
    constexpr gid_t kGroup = 65534;
    WriteBytes(Script(), "previous");
    for (const fs::path& file : {Config(), Script()})
        ASSERT_EQ(chown(file.c_str(), kOwner, kGroup), 0);

    ASSERT_TRUE(WriteScript(Script(), Frames("10")).ok());
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    EXPECT_EQ(ReadBytes(Config()), Bound());
    for (const fs::path& file : {Config(), Script()}) {
        struct stat st {};
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kOwner) << file;
        EXPECT_EQ(st.st_gid, kGroup) << file;
    }
}

// tests/faults prepares, as root, a game directory that belongs to root and
// that the group nogroup may write, and runs this as nobody of that group:
// nobody may write the files but cannot give new ones back to root, so the
// saves are refused and nothing changes.
TEST(GroupSharedGameDirectory, otherUsersFilesAreRefusedUnchanged)
{
    const char* shared = std::getenv("TAVRIMO_GROUP_GAME_DIR");
    if (!shared)
        GTEST_SKIP() << "needs a directory prepared by tests/faults/run-unprivileged.sh";
    const fs::path dir = shared;
    const std::string config = ReadBytes(dir / "wolfconfig_mp.cfg");
    const std::string script = ReadBytes(dir / "wave.cfg");
    ASSERT_TRUE(RealFileSystem().IsWritableFile(dir / "wolfconfig_mp.cfg")) << "meant to be writable by the group";

    EXPECT_EQ(WriteScript(dir / "wave.cfg", Frames("10")).status, ScriptWriteStatus::OwnerNotKept);
    EXPECT_EQ(UpdateGameConfig(dir / "wave.cfg", "F3").status, GameConfigStatus::OwnerNotKept);
    EXPECT_EQ(ReadBytes(dir / "wolfconfig_mp.cfg"), config);
    EXPECT_EQ(ReadBytes(dir / "wave.cfg"), script);
    for (const char* name : {"wolfconfig_mp.cfg", "wave.cfg"}) {
        struct stat st {};
        ASSERT_EQ(stat((dir / name).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u) << name;
    }
    EXPECT_EQ(FileNames(dir), (Names{"wave.cfg", "wolfconfig_mp.cfg"}));

    // A new script is the saving user's own.
    EXPECT_TRUE(WriteScript(dir / "new.cfg", Frames("10")).ok());
}

// --- The game rewriting its configuration meanwhile -----------------------------

// The game saving its configuration as it does: the file truncated in place,
// then written in two pieces, with pauses where the game formats its lines
// or is preempted; again and again until stopped.
class GameRewritingConfiguration {
public:
    GameRewritingConfiguration(const fs::path& config, std::string settings)
        : thread_([config, settings = std::move(settings)](std::stop_token stop) {
              std::mt19937 random{2024};
              std::uniform_int_distribution<int> pause(0, 1000);  // microseconds
              std::uniform_int_distribution<int> rest(500, 2000);
              const std::size_t half = settings.size() / 2;
              while (!stop.stop_requested()) {
                  const int fd = ::open(config.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                  if (fd < 0)
                      return;
                  std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
                  bool whole = ::write(fd, settings.data(), half) == static_cast<ssize_t>(half);
                  std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
                  whole = whole
                      && ::write(fd, settings.data() + half, settings.size() - half)
                          == static_cast<ssize_t>(settings.size() - half);
                  ::close(fd);
                  if (!whole)
                      return;
                  std::this_thread::sleep_for(std::chrono::microseconds(rest(random)));
              }
          })
    {}

private:
    std::jthread thread_;
};

// Thousands of saves while the game rewrites the configuration: each either
// puts the player's settings plus the binding in place, or is refused as
// kept rewriting; never the binding alone or a part of the settings, which
// is what a save reading the file between the game's truncation and its
// writes would put in place.
TEST(GameRewritingConfiguration, neverLeavesTheConfigurationWithoutThePlayersSettings)
{
    TempDir dir;
    const fs::path config = dir / "wolfconfig_mp.cfg";
    const fs::path script = dir / "wave.cfg";
    const std::string settings = test::Fixture("wolfconfig_mp.cfg");
    const std::string bound = RewriteGameConfig(settings, "F3", "wave.cfg");
    WriteBytes(config, settings);

    test::WatchedDisk disk;
    std::string wrongPutInPlace;
    disk.beforeStep = [&](test::Step step, const fs::path& file) {
        if (step == test::Step::RenameOver && file.filename() == kGameConfigTempName) {
            const std::string putInPlace = ReadBytes(file);
            if (putInPlace != bound && wrongPutInPlace.empty())
                wrongPutInPlace = putInPlace;
        }
        return true;
    };
    int updated = 0;
    {
        const GameRewritingConfiguration game(config, settings);
        for (int save = 0; save < 2000 && wrongPutInPlace.empty(); ++save) {
            const GameConfigResult result = UpdateGameConfig(script, "F3", disk);
            ASSERT_TRUE(result.ok() || result.status == GameConfigStatus::ChangedMeanwhile)
                << "save " << save << ": " << static_cast<int>(result.status);
            updated += result.ok();
            disk.steps.clear();
        }
    }
    EXPECT_TRUE(wrongPutInPlace.empty()) << "a save put " << wrongPutInPlace.size() << " bytes in place instead of "
                                         << bound.size() << ":\n"
                                         << wrongPutInPlace.substr(0, 200);
    EXPECT_GT(updated, 0) << "every save refused: a quiet moment of the game never counted as one";
    const std::string last = ReadBytes(config);
    EXPECT_TRUE(last == settings || last == bound) << last.size() << " bytes";
    EXPECT_EQ(FileNames(dir.path()), Names{"wolfconfig_mp.cfg"});
    RecordProperty("updated", updated);
}

// The game stopped in the middle of its rewrite, the file open: a save
// cannot be sure of what it reads and is refused, leaving the file to the
// game; once the game has closed it, the next save binds the key.
class GameStoppedMidRewriteTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(GameStoppedMidRewriteTest, saveIsRefusedUntilTheGameHasClosedTheFile)
{
    TempDir dir;
    const fs::path config = dir / "wolfconfig_mp.cfg";
    const std::string settings = test::Fixture("wolfconfig_mp.cfg");
    WriteBytes(config, settings);
    const int game = ::open(config.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(game, 0);
    const std::size_t written = GetParam();
    ASSERT_EQ(::write(game, settings.data(), written), static_cast<ssize_t>(written));

    EXPECT_EQ(UpdateGameConfig(dir / "wave.cfg", "F3").status, GameConfigStatus::ChangedMeanwhile);
    EXPECT_EQ(ReadBytes(config), settings.substr(0, written));

    ASSERT_EQ(::write(game, settings.data() + written, settings.size() - written),
              static_cast<ssize_t>(settings.size() - written));
    ::close(game);
    EXPECT_TRUE(UpdateGameConfig(dir / "wave.cfg", "F3").ok());
    EXPECT_EQ(ReadBytes(config), RewriteGameConfig(settings, "F3", "wave.cfg"));
    EXPECT_EQ(FileNames(dir.path()), Names{"wolfconfig_mp.cfg"});
}

// Stopped right after the truncation, and halfway through its lines.
INSTANTIATE_TEST_SUITE_P(Points, GameStoppedMidRewriteTest, ::testing::Values(0, 4096),
                         [](const auto& info) { return info.param == 0 ? "empty" : "half"; });

// --- What a killed save leaves behind --------------------------------------------

// Saves of wave.cfg killed once their temporary file was written leave it
// beside the script; the next save of wave.cfg removes those, and nothing
// that only looks like them: a live save's file, other scripts' leftovers,
// names a save never draws, a directory, a link, another user's file.
TEST(KilledSave, nextSaveOfTheFileRemovesItsLeftoversOnly)
{
    TempDir dir;
    const fs::path script = dir / "wave.cfg";
    WriteBytes(script, "before");
    const fs::path elsewhere = dir / "elsewhere.txt";
    WriteBytes(elsewhere, "a link's target");

    // Live: another save of wave.cfg under way, its file open.
    CreatedFile live = RealFileSystem().CreateNew(dir / ".wave.cfg.tvm-live0000", script);
    ASSERT_EQ(live.status, CreateStatus::Created);
    ASSERT_TRUE(live.file->Write("a live save's bytes"));
    std::set<std::string> foreign{".wave.cfg.tvm-live0000"};
    for (const char* name :
         {".other.cfg.tvm-abcd1234", ".wave.cfg.tvm-ABCD1234", ".wave.cfg.tvm-abcd123", ".wave.cfg.tvm-abcd12345",
          "wave.cfg.tvm-abcd1234", ".wave.cfg.tmp-abcd1234", ".wave.cfg.tvm-abcd12_4"}) {
        WriteBytes(dir / name, "foreign");
        foreign.insert(name);
    }
    fs::create_directory(dir / ".wave.cfg.tvm-director");
    foreign.insert(".wave.cfg.tvm-director");
    fs::create_symlink(elsewhere, dir / ".wave.cfg.tvm-linklink");
    foreign.insert(".wave.cfg.tvm-linklink");
    if (geteuid() == 0) {
        WriteBytes(dir / ".wave.cfg.tvm-nobody00", "another user's");
        ASSERT_EQ(chown((dir / ".wave.cfg.tvm-nobody00").c_str(), 65534, 65534), 0);
        foreign.insert(".wave.cfg.tvm-nobody00");
    }
    const auto names = [&] {
        const std::vector<std::string> all = FileNames(dir.path());
        return std::set<std::string>(all.begin(), all.end());
    };
    std::set<std::string> expected = foreign;
    expected.insert({"wave.cfg", "elsewhere.txt"});
    ASSERT_EQ(names(), expected);

    // Each killed save leaves its file, and removes the one killed before it.
    for (int kill = 1; kill <= 3; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::WatchedDisk disk;
            disk.beforeStep = [](test::Step step, const fs::path&) {
                if (step == test::Step::Flush)
                    ::kill(::getpid(), SIGKILL);
                return true;
            };
            ReplaceFile(script, "killed save " + std::to_string(kill), disk);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not killed";
        std::vector<std::string> left;
        for (const std::string& name : names())
            if (!expected.contains(name))
                left.push_back(name);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_TRUE(IsTemporaryNameFor(script, left.front())) << left.front();
        EXPECT_EQ(ReadBytes(dir / left.front()), "killed save " + std::to_string(kill));
    }

    EXPECT_EQ(ReplaceFile(script, "after", RealFileSystem()), ReplaceStatus::Replaced);
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(ReadBytes(script), "after");
    EXPECT_EQ(ReadBytes(elsewhere), "a link's target");
    // The live save carries on to its end undisturbed.
    ASSERT_TRUE(live.file->Flush());
    EXPECT_TRUE(live.file->RenameOver(script));
    EXPECT_EQ(ReadBytes(script), "a live save's bytes");
}

#endif  // _WIN32

}  // namespace
}  // namespace tavrimo
