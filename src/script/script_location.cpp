/*
 * Derives from a script's path its directory, its file name in Windows-1252, and the game
 * configuration and temporary file beside it. It also tells whether a file name collides with
 * either of those, matched as Windows matches names.
 */
#include "script/script_location.h"

#include <algorithm>

#include "colour/cp1252.h"

namespace tavrimo {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Only ASCII letters are folded, so bytes above 127 must match exactly.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Windows drops trailing dots and blanks from a file name, so
// "wolfconfig_mp.cfg. " opens the configuration itself.
std::string_view WithoutTrailingDotsAndBlanks(std::string_view name)
{
    // A name made only of dots and blanks becomes empty, which matches neither reserved name.
    const std::size_t last = name.find_last_not_of(". ");
    return last == std::string_view::npos ? std::string_view{} : name.substr(0, last + 1);
}

}  // namespace

ScriptLocation LocateScript(const std::filesystem::path& script)
{
    ScriptLocation location;
    location.directory = script.parent_path();
    const std::u8string name = script.filename().u8string();
    // u8string gives UTF-8 on every platform, so the name is converted from it to the code page
    // the game reads.
    location.fileName = cp1252::FromUtf8(std::string(name.begin(), name.end()));
    location.gameConfig = location.directory / std::string(kGameConfigName);
    location.tempFile = location.directory / std::string(kGameConfigTempName);
    return location;
}

bool IsReservedScriptName(std::string_view fileName)
{
    fileName = WithoutTrailingDotsAndBlanks(fileName);
    return EqualsIgnoringCase(fileName, kGameConfigName) || EqualsIgnoringCase(fileName, kGameConfigTempName);
}

}  // namespace tavrimo
