/*
 * Checks how a script gets bound to a key in the game's configuration. BindLine builds the bind
 * command, and BindsKey tells the key's own bind and unbind lines from lines that only mention the
 * key. RewriteGameConfig drops the key's own commands, ends every kept line with CRLF and appends
 * the new binding last, and GameReadsLastLine says whether the game would still reach that
 * appended line. UpdateGameConfig does this on disk through a temporary file beside the
 * configuration; its tests check the status of each refusal and, for most, that the
 * configuration's bytes stay as they were.
 */
#include <gtest/gtest.h>

#include "script/game_config.h"
#include "script/text_lines.h"
#include "test_support.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(BindLine, namesTheKeyAndTheScriptFile) { EXPECT_EQ(BindLine("F3", "wave.cfg"), "bind F3 \"exec wave.cfg\""); }

// One line of a configuration, the key asked about, and whether BindsKey must claim the line as
// that key's binding.
struct DropCase {
    std::string_view line;
    std::string_view key;
    bool dropped;
};

class BindsKeyTest : public ::testing::TestWithParam<DropCase> {};

// Command and key compare case aside and may be separated by any run of blanks or tabs, but the
// key must end at a blank or at the line's end: "bind F3x" and "bind F3\"x\"" are other keys. Only
// the line's first command counts, so "bind F10 \"a\"; bind F1 \"b\"" is false here; splitting at
// semicolons shows up in RewriteGameConfig's cases instead.
TEST_P(BindsKeyTest, matchesOnlyTheKeysOwnBinding)
{
    EXPECT_EQ(BindsKey(GetParam().line, GetParam().key), GetParam().dropped)
        << GetParam().line << " / " << GetParam().key;
}

// Mentions inside quotes, comments and settings never count, nor do commands whose names only
// contain bind, such as "rebind" or "unbindall", nor a bare "bind" with no key.
INSTANTIATE_TEST_SUITE_P(
    Cases, BindsKeyTest,
    ::testing::Values(
        // The key's own bindings, in any spelling the game reads.
        DropCase{"bind F3 \"exec old.cfg\"", "F3", true}, DropCase{"bind F3 +attack", "F3", true},
        DropCase{"bind F3\t\"x\"", "F3", true}, DropCase{"bind F3", "F3", true}, DropCase{"unbind F3", "F3", true},
        DropCase{"bind f3 \"exec old.cfg\"", "F3", true}, DropCase{"BIND F3 x", "f3", true},
        DropCase{"UnBind f3", "F3", true}, DropCase{"  bind   F1   \"say indented\"", "F1", true},
        DropCase{"\tbind\tF1\t\"x\"", "F1", true}, DropCase{"bind F1 \"vote yes\"", "F1", true},
        // A key typed with blanks, as its own bind line holds it.
        DropCase{"bind a b \"exec wave.cfg\"", "a b", true}, DropCase{"bind  x \"exec wave.cfg\"", " x", true},
        // Other keys.
        DropCase{"bind F10 \"vote yes\"", "F1", false}, DropCase{"bind F12 \"x\"", "F1", false},
        DropCase{"bind F3x", "F3", false}, DropCase{"bind F3\"x\"", "F3", false},
        DropCase{"bind F10 \"a\"; bind F1 \"b\"", "F1", false},
        // Lines that only mention the key.
        DropCase{"bind F9 \"bind F1 say_team need a medic\"", "F1", false},
        DropCase{"seta spam1 \"bind F1 vstr spam2; say hello\"", "F1", false},
        DropCase{"// bind F3 was the old one", "F3", false}, DropCase{"seta name \"F3\"", "F3", false},
        DropCase{"rebind F3", "F3", false}, DropCase{"binder F3", "F3", false}, DropCase{"bind", "F3", false},
        DropCase{"bind ", "F3", false}, DropCase{"unbindall", "F3", false}));

// Only keys made of nothing but blanks are refused here, so " x" passes; UpdateGameConfig refuses
// more, "F 3" and "F3;quit" among them, as a later test shows.
TEST(IsUsableActivationKey, refusesEmptyAndBlankKeys)
{
    EXPECT_FALSE(IsUsableActivationKey(""));
    EXPECT_FALSE(IsUsableActivationKey("   "));
    EXPECT_FALSE(IsUsableActivationKey(" \t"));
    EXPECT_TRUE(IsUsableActivationKey("F3"));
    EXPECT_TRUE(IsUsableActivationKey(" x"));
}

struct RewriteCase {
    const char* label;
    std::string_view config;
    std::string_view key;
    std::string_view expected;
};

class RewriteGameConfigTest : public ::testing::TestWithParam<RewriteCase> {};

// Every kept line comes back ending in CRLF, whatever break it had, and the new binding is always
// last: "seta a 1\nseta b 2" with F3 gives "seta a 1\r\nseta b 2\r\nbind F3 \"exec
// wave.cfg\"\r\n", the missing final break added.
TEST_P(RewriteGameConfigTest, rewrites)
{
    EXPECT_EQ(RewriteGameConfig(GetParam().config, GetParam().key, "wave.cfg"), GetParam().expected);
}

// Within a line only the key's command goes, with one semicolon beside it, and the rest stays byte
// for byte: "bind F3 \"x\"; bind F5 \"+attack\"" keeps " bind F5 \"+attack\"" with its leading
// blank, "seta a 1;unbind F3;seta b 2" becomes "seta a 1;seta b 2", and a line left holding
// nothing, as "bind F3 x; unbind F3;", goes whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteGameConfigTest,
    ::testing::Values(RewriteCase{"emptyConfig", "", "F3", "bind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"lastLineWithoutBreak", "seta a 1\nseta b 2", "F3",
                                  "seta a 1\r\nseta b 2\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"oldBindingDroppedNewOneLast", "bind F3 \"say hi\"\r\nseta a 1\r\n", "F3",
                                  "seta a 1\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"otherCaseDropped", "bind f3 \"say hi\"\n", "F3", "bind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"mentionsKept", "// bind F3\nbind F4 \"bind F3 x\"\n", "F3",
                                  "// bind F3\r\nbind F4 \"bind F3 x\"\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"longerKeysStay", "bind F1 \"a\"\nbind F10 \"b\"\nbind F11 \"c\"\n", "F1",
                                  "bind F10 \"b\"\r\nbind F11 \"c\"\r\nbind F1 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"highBytesKeptAsTheyAre", "seta name \"J\xF6rg\x81\"\n", "F3",
                                  "seta name \"J\xF6rg\x81\"\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      // The game runs each command of a line on its own: only the
                      // key's own one goes.
                      RewriteCase{"otherKeyAfterIsKept", "bind F3 \"x\"; bind F5 \"+attack\"\n", "F3",
                                  " bind F5 \"+attack\"\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"settingBeforeIsKept", "seta a 1; bind F3 x\n", "F3",
                                  "seta a 1\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"unbindAmongOthers", "seta a 1;unbind F3;seta b 2\n", "F3",
                                  "seta a 1;seta b 2\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"otherKeysUnbindKept", "bind F3 x; unbind F4\n", "F3",
                                  " unbind F4\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"onlyTheKeysCommandsLineDropped", "bind F3 x; unbind F3;\nseta a 1\n", "F3",
                                  "seta a 1\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"semicolonInQuotesIsOneCommand", "bind F5 \"a; bind F3 b\"\n", "F3",
                                  "bind F5 \"a; bind F3 b\"\r\nbind F3 \"exec wave.cfg\"\r\n"},
                      RewriteCase{"blankLinesKept", "a\n\nb\n", "F3", "a\r\n\r\nb\r\nbind F3 \"exec wave.cfg\"\r\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// The fixture's line of several commands loses only F3's, and the result is also checked to be one
// the game reads to its end.
TEST(RewriteGameConfig, severalCommandsOnTheKeysLine)
{
    const std::string config = RewriteGameConfig(test::Fixture("several-commands.cfg"), "F3", "wave.cfg");
    EXPECT_EQ(config,
              "unbindall\r\n bind F5 \"+attack\"\r\nbind F10 \"vote yes\"\r\nseta name \"^1Wolf\"\r\n"
              "bind F3 \"exec wave.cfg\"\r\n");
    EXPECT_TRUE(GameReadsLastLine(config, BindLine("F3", "wave.cfg")));
}

// Configurations after which the game would never run the appended line.
TEST(GameReadsLastLine, notAfterAnOpenCommentOrAZeroByte)
{
    const std::string bind = BindLine("F3", "wave.cfg");
    const struct {
        std::string config;
        bool read;
    } cases[] = {
        {"seta a 1\r\n", true},
        {"", true},
        {"/* old\r\nseta a 1 */\r\n", true},
        {"seta a 1 /* note\r\n", false},
        {"/*\r\n", false},
        {std::string("seta a 1\0\r\n", 11), false},
        {"// /* not a comment\r\n", true},
        {"seta a \"/*\"\r\n", true},
    };
    for (const auto& c : cases) {
        const std::string config = c.config + bind + "\r\n";
        EXPECT_EQ(GameReadsLastLine(config, bind), c.read) << c.config;
    }
}

// Every line of a real configuration is kept, in order, but the key's binding.
TEST(RewriteGameConfig, keepsEveryOtherLineOfRealConfigurations)
{
    // The expected lines are the fixture's lines minus those starting with "bind F1 ", plus the
    // new binding at the end; the count check then proves each fixture held exactly one such line.
    for (const char* name : {"wolfconfig_mp.cfg", "all-function-keys.cfg"}) {
        const std::string config = test::Fixture(name);
        ASSERT_FALSE(config.empty()) << name;
        const std::string rewritten = RewriteGameConfig(config, "F1", "wave.cfg");
        std::vector<std::string_view> expected;
        for (std::string_view line : SplitLines(config))
            if (!line.starts_with("bind F1 "))
                expected.push_back(line);
        expected.push_back("bind F1 \"exec wave.cfg\"");
        EXPECT_EQ(SplitLines(rewritten), expected) << name;
        EXPECT_EQ(SplitLines(config).size(), expected.size()) << name << ": exactly one F1 line replaced";
    }
}

// A player's own spellings of F1's bindings go; the lines that only carry
// "bind F1" inside their command stay, byte for byte.
TEST(RewriteGameConfig, handEditedConfigurationKeepsAllButTheKeysOwnLines)
{
    // Lines where "bind F1" sits inside quotes, as another key's bound command or a setting's
    // value, are kept, and every line comes back with a CRLF break.
    const std::string config = test::Fixture("nested-binds.cfg");
    ASSERT_FALSE(config.empty());
    EXPECT_EQ(RewriteGameConfig(config, "F1", "wave.cfg"),
              "// generated by RTCW, do not modify\r\n"
              "unbindall\r\n"
              "bind F2 \"vote no\"\r\n"
              "bind F9 \"bind F1 say_team need a medic\"\r\n"
              "seta spam1 \"bind F1 vstr spam2; say hello\"\r\n"
              "seta spam2 \"bind F1 vstr spam1; say bye\"\r\n"
              "bind F10 \"vstr spam1\"\r\n"
              "seta name \"^1Old^7Name\"\r\n"
              "bind F1 \"exec wave.cfg\"\r\n");
}

// Each test gets its own temporary directory. Temp() is the name UpdateGameConfig writes the new
// configuration to before putting it in place, so the tests check it is gone after a success and
// never created by an early refusal.
class UpdateGameConfigTest : public ::testing::Test {
protected:
    fs::path Script() const { return dir_ / "wave.cfg"; }
    fs::path Config() const { return dir_ / "wolfconfig_mp.cfg"; }
    fs::path Temp() const { return dir_ / "wonfconfig_mp_tvm.cfg"; }
    TempDir dir_;
};

TEST_F(UpdateGameConfigTest, bindsTheScriptAndLeavesNoTemporaryFile)
{
    test::WriteBytes(Config(), test::Fixture("wolfconfig_mp.cfg"));
    // Saving twice with the same key must replace the first binding rather than add a second; the
    // find and rfind check below agree only when "exec wave.cfg" occurs once.
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    const std::string config = test::ReadBytes(Config());
    EXPECT_TRUE(config.ends_with("\r\nbind F3 \"exec wave.cfg\"\r\n"));
    EXPECT_EQ(config.find("exec wave.cfg"), config.rfind("exec wave.cfg")) << "one bind line after two saves";
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(UpdateGameConfigTest, newKeyAddsASecondBinding)
{
    // Only the new key's lines are dropped, so F3's binding stays and F4's is appended after it.
    test::WriteBytes(Config(), "");
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    ASSERT_TRUE(UpdateGameConfig(Script(), "F4").ok());
    EXPECT_EQ(test::ReadBytes(Config()), "bind F3 \"exec wave.cfg\"\r\nbind F4 \"exec wave.cfg\"\r\n");
}

TEST_F(UpdateGameConfigTest, bindsTheFileNameAloneWhateverTheDirectory)
{
    // A directory path holding a blank and a UTF-8 letter, and a script without extension: the
    // bind line carries the script's file name alone.
    const fs::path deep = dir_ / "a b" / "c\xC3\xA9";
    fs::create_directories(deep);
    test::WriteBytes(deep / "wolfconfig_mp.cfg", "");
    ASSERT_TRUE(UpdateGameConfig(deep / "noext", "F3").ok());
    EXPECT_EQ(test::ReadBytes(deep / "wolfconfig_mp.cfg"), "bind F3 \"exec noext\"\r\n");
}

TEST_F(UpdateGameConfigTest, withoutConfigurationFailsAndCreatesNothing)
{
    // With no configuration there is nothing to bind into, and neither the configuration nor the
    // temporary file gets created.
    EXPECT_EQ(UpdateGameConfig(Script(), "F3").status, GameConfigStatus::NoGameConfig);
    EXPECT_FALSE(fs::exists(Config()));
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(UpdateGameConfigTest, keyTheBindLineCannotCarryIsRefusedBeforeAnythingIsTouched)
{
    test::WriteBytes(Config(), "bind F1 \"a\"\n");
    // "F3;quit" would have the game quit each time it loads its configuration.
    for (std::string_view key : {"", "  ", "F3;quit", "F 3"})
        EXPECT_EQ(UpdateGameConfig(Script(), key).status, GameConfigStatus::NoKey);
    // The configuration keeps even its LF break and no temporary file exists, so each key is
    // refused before anything is written.
    EXPECT_EQ(test::ReadBytes(Config()), "bind F1 \"a\"\n");
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(UpdateGameConfigTest, readOnlyConfigurationStaysAndTheTemporaryFileIsLeft)
{
    const std::string original = test::Fixture("all-function-keys.cfg");
    test::WriteBytes(Config(), original);
    // Without write permission the save gets as far as the temporary file, which keeps exactly the
    // rewritten content, while the configuration stays as it was.
    fs::permissions(Config(), fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);
    EXPECT_EQ(UpdateGameConfig(Script(), "F3").status, GameConfigStatus::NotWritable);
    EXPECT_EQ(test::ReadBytes(Config()), original);
    EXPECT_EQ(test::ReadBytes(Temp()), RewriteGameConfig(original, "F3", "wave.cfg"));

    // Writable again: the next save replaces the stale temporary file and succeeds.
    fs::permissions(Config(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    EXPECT_FALSE(fs::exists(Temp()));
}

TEST_F(UpdateGameConfigTest, keepsTheConfigurationsPermissions)
{
    test::WriteBytes(Config(), "seta a 1\n");
    fs::permissions(Config(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);
    // As the system keeps them: Windows has only the read-only attribute.
    const fs::perms perms = fs::status(Config()).permissions();
    ASSERT_TRUE(UpdateGameConfig(Script(), "F3").ok());
    EXPECT_EQ(fs::status(Config()).permissions(), perms);
}

TEST_F(UpdateGameConfigTest, temporaryNameTakenByADirectoryFailsAndKeepsTheConfiguration)
{
    test::WriteBytes(Config(), "seta a 1\n");
    // A directory at the temporary name makes the save fail with TempFileFailed, the configuration
    // untouched.
    fs::create_directory(Temp());
    EXPECT_EQ(UpdateGameConfig(Script(), "F3").status, GameConfigStatus::TempFileFailed);
    EXPECT_EQ(test::ReadBytes(Config()), "seta a 1\n");
}

TEST_F(UpdateGameConfigTest, bindLineTheGameWouldNotReadIsRefusedAndNothingChanges)
{
    // Each configuration would leave the appended bind line unread, so UpdateGameConfig refuses
    // with BindNotRead and writes nothing, not even the temporary file. The zero-byte one is built
    // with its length, 21, to keep the byte and what follows it.
    const std::string configs[] = {
        "seta a 1\r\n/* unclosed\r\n",
        std::string("seta a 1\r\n\0seta b 2\r\n", 21),
        // Dropping the old binding would take the comment's end with it.
        "/* disabled:\r\nbind F3 \"old\" */\r\nseta name x\r\n",
    };
    for (const std::string& config : configs) {
        test::WriteBytes(Config(), config);
        EXPECT_EQ(UpdateGameConfig(Script(), "F3").status, GameConfigStatus::BindNotRead);
        EXPECT_EQ(test::ReadBytes(Config()), config);
        EXPECT_FALSE(fs::exists(Temp()));
    }
}

TEST_F(UpdateGameConfigTest, unknownKeyNameIsRefused)
{
    test::WriteBytes(Config(), "bind F1 \"a\"\n");
    // F16 is no name the game's bind knows, as the key name tests show, so it gets NoKey.
    EXPECT_EQ(UpdateGameConfig(Script(), "F16").status, GameConfigStatus::NoKey);
    EXPECT_EQ(test::ReadBytes(Config()), "bind F1 \"a\"\n");
}

TEST_F(UpdateGameConfigTest, noScriptDoesNothing)
{
    // An empty script path is refused as NoScript.
    EXPECT_EQ(UpdateGameConfig("", "F3").status, GameConfigStatus::NoScript);
}

}  // namespace
}  // namespace tavrimo
