#include "script/game_config.h"

#include <algorithm>

#include "script/script_location.h"
#include "script/text_lines.h"

namespace tavrimo {

std::string BindLine(std::string_view activationKey, std::string_view scriptFileName)
{
    std::string line = "bind ";
    line += activationKey;
    line += " \"exec ";
    line += scriptFileName;
    line += '"';
    return line;
}

bool BindsKey(std::string_view line, std::string_view activationKey)
{
    std::string dropTest = "bind ";
    dropTest += activationKey;
    for (std::size_t at = line.find(dropTest); at != std::string_view::npos; at = line.find(dropTest, at + 1)) {
        const std::size_t after = at + dropTest.size();
        if (after == line.size() || line[after] == ' ' || line[after] == '\t' || line[after] == '"')
            return true;
    }
    return false;
}

bool IsUsableActivationKey(std::string_view activationKey)
{
    return activationKey.find_first_not_of(" \t") != std::string_view::npos;
}

std::string RewriteGameConfig(std::string_view config, std::string_view activationKey,
                              std::string_view scriptFileName)
{
    std::string out;
    out.reserve(config.size() + config.size() / 16 + 64);
    // Few lines bind the key: one search through the whole text finds the
    // lines worth a closer look, instead of a search in every line.
    const std::string dropTest = "bind " + std::string(activationKey);
    auto findFrom = [&](std::size_t from) { return std::min(config.find(dropTest, from), config.size()); };
    std::size_t nextHit = findFrom(0);  // no "bind <key>" between the last search's start and here
    ForEachLine(config, [&](std::string_view line) {
        const auto lineStart = static_cast<std::size_t>(line.data() - config.data());
        if (nextHit < lineStart)
            nextHit = findFrom(lineStart);
        if (nextHit >= lineStart + line.size() || !BindsKey(line, activationKey)) {
            out += line;
            out += kLineBreak;
        }
        return true;
    });
    out += BindLine(activationKey, scriptFileName);
    out += kLineBreak;
    return out;
}

GameConfigResult UpdateGameConfig(const std::filesystem::path& script, std::string_view activationKey,
                                  const FileSystem& files)
{
    if (script.empty())
        return {GameConfigStatus::NoScript};
    if (!IsUsableActivationKey(activationKey))
        return {GameConfigStatus::NoKey};
    const ScriptLocation location = LocateScript(script);
    const auto config = files.ReadAll(location.gameConfig);
    if (!config)
        return {GameConfigStatus::NoGameConfig};
    if (!files.WriteAll(location.tempFile, RewriteGameConfig(*config, activationKey, location.fileName)))
        return {GameConfigStatus::TempFileFailed};
    if (!files.IsWritableFile(location.gameConfig))
        return {GameConfigStatus::NotWritable};
    if (!files.CopyPermissions(location.gameConfig, location.tempFile)
        || !files.Replace(location.tempFile, location.gameConfig))
        return {GameConfigStatus::ReplaceFailed};
    return {};
}

}  // namespace tavrimo
