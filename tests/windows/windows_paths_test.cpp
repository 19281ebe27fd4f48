/*
 * Checks on Windows how LocateScript splits a wide script path into its directory, its file name
 * as bytes, and the configuration and temporary file that sit beside it. Each LocateCase gives an
 * input path with the results expected for it. The parameterised test compares all four results,
 * and the suite names each case by its label.
 */
#include <gtest/gtest.h>

#include "script/script_location.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;

// Paths as Windows spells them, given wide as the system holds them.
struct LocateCase {
    const char* label;
    const wchar_t* script;
    const wchar_t* directory;
    // Characters that Windows-1252 lacks come out as '?', as the Omega does in the last case.
    std::string_view fileName;  // Windows-1252
    const wchar_t* gameConfig;
};

class LocateScriptTest : public ::testing::TestWithParam<LocateCase> {};

TEST_P(LocateScriptTest, findsTheConfigurationBesideTheScript)
{
    const LocateCase& c = GetParam();
    const ScriptLocation location = LocateScript(c.script);
    // Expected directories are always spelled with single backslashes, whatever separators the
    // script path used.
    EXPECT_EQ(location.directory, fs::path(c.directory));
    EXPECT_EQ(location.fileName, c.fileName);
    EXPECT_EQ(location.gameConfig, fs::path(c.gameConfig));
    // The temporary file has a fixed name in the script's directory, whatever the script itself is
    // called.
    EXPECT_EQ(location.tempFile, location.directory / L"wonfconfig_mp_tvm.cfg");
}

// In the accents case, ä, € and ™ are expected as the bytes E4, 80 and 99, while the directory
// keeps its wide spelling unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocateScriptTest,
    ::testing::Values(LocateCase{"backslashes", L"C:\\Games\\RTCW\\Main\\wave.cfg", L"C:\\Games\\RTCW\\Main",
                                 "wave.cfg", L"C:\\Games\\RTCW\\Main\\wolfconfig_mp.cfg"},
                      LocateCase{"slashes", L"C:/Games/RTCW/Main/wave.cfg", L"C:\\Games\\RTCW\\Main", "wave.cfg",
                                 L"C:\\Games\\RTCW\\Main\\wolfconfig_mp.cfg"},
                      LocateCase{"mixedSeparators", L"C:/Games\\RTCW/Main\\wave.cfg", L"C:\\Games\\RTCW\\Main",
                                 "wave.cfg", L"C:\\Games\\RTCW\\Main\\wolfconfig_mp.cfg"},
                      LocateCase{"doubledSeparators", L"C:\\Games\\\\RTCW\\Main\\\\wave.cfg", L"C:\\Games\\RTCW\\Main",
                                 "wave.cfg", L"C:\\Games\\RTCW\\Main\\wolfconfig_mp.cfg"},
                      LocateCase{"driveRoot", L"C:\\wave.cfg", L"C:\\", "wave.cfg", L"C:\\wolfconfig_mp.cfg"},
                      // The current directory of drive C, not its root.
                      LocateCase{"driveRelative", L"C:wave.cfg", L"C:", "wave.cfg", L"C:wolfconfig_mp.cfg"},
                      LocateCase{"networkShare", L"\\\\server\\games\\RTCW\\Main\\wave.cfg",
                                 L"\\\\server\\games\\RTCW\\Main", "wave.cfg",
                                 L"\\\\server\\games\\RTCW\\Main\\wolfconfig_mp.cfg"},
                      LocateCase{"blanksAndAccents",
                                 L"D:\\Spiele f\u00FCr J\u00F6rg\\Main\\W\u00E4lle \u20AC\u2122.cfg",
                                 L"D:\\Spiele f\u00FCr J\u00F6rg\\Main", "W\xE4lle \x80\x99.cfg",
                                 L"D:\\Spiele f\u00FCr J\u00F6rg\\Main\\wolfconfig_mp.cfg"},
                      LocateCase{"outsideTheCodePage", L"D:\\\u0418\u0433\u0440\u044B\\Main\\\u03A9mega.cfg",
                                 L"D:\\\u0418\u0433\u0440\u044B\\Main", "?mega.cfg",
                                 L"D:\\\u0418\u0433\u0440\u044B\\Main\\wolfconfig_mp.cfg"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tavrimo
