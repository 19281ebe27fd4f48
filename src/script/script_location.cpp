#include "script/script_location.h"

#include <algorithm>

#include "colour/cp1252.h"

namespace tavrimo {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

ScriptLocation LocateScript(const std::filesystem::path& script)
{
    ScriptLocation location;
    location.directory = script.parent_path();
    const std::u8string name = script.filename().u8string();
    location.fileName = cp1252::FromUtf8(std::string(name.begin(), name.end()));
    location.gameConfig = location.directory / std::string(kGameConfigName);
    location.tempFile = location.directory / std::string(kGameConfigTempName);
    return location;
}

bool IsReservedScriptName(std::string_view fileName)
{
    return EqualsIgnoringCase(fileName, kGameConfigName) || EqualsIgnoringCase(fileName, kGameConfigTempName);
}

}  // namespace tavrimo
