/*
 * Checks that KeyBoundToScript reports which key, if any, a configuration text leaves bound to
 * running wave.cfg. Each BoundKeyCase pairs a configuration text with the key expected, and one
 * TEST_P runs every row of the table. Some rows append a single line to a fixture file, several of
 * them through BindLine, so the line the saver writes is checked to be one this reader recognises.
 * The last lambda turns each case's name into the test's name.
 */
#include <gtest/gtest.h>

#include "script/bound_key.h"
#include "script/game_config.h"
#include "test_support.h"

namespace tavrimo {
namespace {

// name becomes the generated test's name, so it must be a valid identifier and unique within the
// table.
struct BoundKeyCase {
    const char* name;
    std::string config;
    // std::nullopt means no key ends up bound to running the script.
    std::optional<std::string> key;  // that plays wave.cfg
};

class KeyBoundToScriptTest : public testing::TestWithParam<BoundKeyCase> {};

TEST_P(KeyBoundToScriptTest, isTheKeyTheGameRunsTheScriptWith)
{
    // Streaming the configuration after the comparison prints the whole text whenever a case
    // fails.
    EXPECT_EQ(KeyBoundToScript(GetParam().config, "wave.cfg"), GetParam().key) << GetParam().config;
}

// Adds the line and a CRLF ending after the fixture's bytes, so the added binding is the last line
// the reader sees.
std::string WithLine(const char* fixture, std::string_view line)
{
    return test::Fixture(fixture) + std::string(line) + "\r\n";
}

// The rows expect the last binding of a key to win, key names to match whatever their letter case,
// unbind and unbindall to clear bindings, commented-out lines and anything after a zero byte to
// count for nothing, and F16 not to be taken as a key.
INSTANTIATE_TEST_SUITE_P(
    Configurations, KeyBoundToScriptTest,
    testing::Values(
        BoundKeyCase{"theGamesOwnFileBindsNoScript", test::Fixture("wolfconfig_mp.cfg"), std::nullopt},
        BoundKeyCase{"theBindLineSaveAddsToTheGamesFile", WithLine("wolfconfig_mp.cfg", BindLine("F4", "wave.cfg")),
                     "F4"},
        BoundKeyCase{"everyFunctionKeyBoundElsewhere", test::Fixture("all-function-keys.cfg"), std::nullopt},
        BoundKeyCase{"aFunctionKeyBoundAgainLast", WithLine("all-function-keys.cfg", "bind F4 \"exec wave.cfg\""),
                     "F4"},
        BoundKeyCase{"onlyMentionedInsideOtherCommands",
                     WithLine("nested-binds.cfg", "bind F9 \"bind F1 exec wave.cfg\""), std::nullopt},
        BoundKeyCase{"afterTheHandEditedBindings", WithLine("nested-binds.cfg", BindLine("F1", "wave.cfg")), "F1"},
        BoundKeyCase{"oneCommandOfALine", "bind F3 \"exec wave.cfg\"; bind F5 \"+attack\"\r\n", "F3"},
        BoundKeyCase{"aLaterCommandOfTheLineRebindsIt", "bind F3 \"exec wave.cfg\"; bind F3 \"say hi\"\r\n",
                     std::nullopt},
        BoundKeyCase{"theKeyAsTheFileSpellsIt", "bind kp_enter \"exec wave.cfg\"\n", "kp_enter"},
        BoundKeyCase{"rebindingInAnotherCaseReplacesIt", "bind F4 \"exec wave.cfg\"\nBIND f4 \"say hi\"\n",
                     std::nullopt},
        BoundKeyCase{"unbound", "bind F4 \"exec wave.cfg\"\nunbind f4\n", std::nullopt},
        BoundKeyCase{"unbindAll", "bind F4 \"exec wave.cfg\"\nunbindall\n", std::nullopt},
        BoundKeyCase{"twoKeysTheLastBound", "bind F4 \"exec wave.cfg\"\nbind F3 \"exec wave.cfg\"\n", "F3"},
        BoundKeyCase{"theLastBoundTakenElsewhere",
                     "bind F4 \"exec wave.cfg\"\nbind F3 \"exec wave.cfg\"\nbind F3 \"say hi\"\n", "F4"},
        BoundKeyCase{"amongTheBindingsCommands", "bind F6 \"say go; exec wave.cfg\"\n", "F6"},
        BoundKeyCase{"wordsWithoutQuotes", "bind F7 exec wave.cfg\n", "F7"},
        BoundKeyCase{"execAddsCfgToANameWithoutADot", "bind F4 \"exec wave\"\n", "F4"},
        BoundKeyCase{"execLetterCaseAside", "bind F4 \"EXEC Wave.CFG\"\n", "F4"},
        BoundKeyCase{"anotherScript", "bind F4 \"exec wave2.cfg\"\nbind F5 \"exec wave.cfg.bak\"\n", std::nullopt},
        BoundKeyCase{"aKeyTheGameDoesNotKnow", "bind F16 \"exec wave.cfg\"\n", std::nullopt},
        BoundKeyCase{"commentedOut", "// bind F4 \"exec wave.cfg\"\n/* bind F5 \"exec wave.cfg\" */\n", std::nullopt},
        BoundKeyCase{"afterAZeroByte", std::string("seta a 1\n") + '\0' + "bind F4 \"exec wave.cfg\"\n", std::nullopt},
        BoundKeyCase{"empty", "", std::nullopt}),
    [](const testing::TestParamInfo<BoundKeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrimo
