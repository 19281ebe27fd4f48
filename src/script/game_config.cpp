#include "script/game_config.h"

#include "colour/game_console.h"
#include "script/file_replacement.h"
#include "script/save_refusal.h"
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

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return text.substr(at);
}

// `text` starts with `word`, letter case aside, and the word ends there.
bool StartsWithWord(std::string_view text, std::string_view word)
{
    if (text.size() < word.size() || !console::SameName(text.substr(0, word.size()), word))
        return false;
    return text.size() == word.size() || IsBlank(text[word.size()]);
}

}  // namespace

bool BindsKey(std::string_view line, std::string_view activationKey)
{
    line = SkipBlanks(line);
    if (line.empty() || ((line.front() | 0x20) != 'b' && (line.front() | 0x20) != 'u'))
        return false;  // most lines: settings
    std::size_t command = 0;
    if (StartsWithWord(line, "bind"))
        command = 4;
    else if (StartsWithWord(line, "unbind"))
        command = 6;
    else
        return false;
    const std::string_view rest = line.substr(command);
    if (rest.empty())
        return false;
    return StartsWithWord(SkipBlanks(rest), SkipBlanks(activationKey));
}

bool IsUsableActivationKey(std::string_view activationKey) { return CheckActivationKey(activationKey).ok(); }

std::string RewriteGameConfig(std::string_view config, std::string_view activationKey, std::string_view scriptFileName)
{
    std::string out;
    out.reserve(config.size() + config.size() / 16 + 64);
    ForEachLine(config, [&](std::string_view line) {
        if (!BindsKey(line, activationKey)) {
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
    const std::filesystem::path config = files.ResolveLinks(location.gameConfig);
    if (!files.Exists(config))
        return {GameConfigStatus::NoGameConfig};
    const auto rewrite
        = [&](std::string_view text) { return RewriteGameConfig(text, activationKey, location.fileName); };
    switch (UpdateFile(config, kGameConfigTempName, rewrite, files)) {
    case ReplaceStatus::Replaced:
        return {GameConfigStatus::Updated};
    case ReplaceStatus::Missing:
        return {GameConfigStatus::NoGameConfig};
    case ReplaceStatus::Busy:
        return {GameConfigStatus::Busy};
    case ReplaceStatus::CreateFailed:
    case ReplaceStatus::WriteFailed:
        return {GameConfigStatus::TempFileFailed};
    case ReplaceStatus::FolderNotWritable:
        return {GameConfigStatus::FolderNotWritable};
    case ReplaceStatus::DiskFull:
        return {GameConfigStatus::DiskFull};
    case ReplaceStatus::NotWritable:
        return {GameConfigStatus::NotWritable};
    case ReplaceStatus::OwnerNotKept:
        return {GameConfigStatus::OwnerNotKept};
    case ReplaceStatus::RenameFailed:
        return {GameConfigStatus::ReplaceFailed};
    case ReplaceStatus::Changed:
        return {GameConfigStatus::ChangedMeanwhile};
    }
    return {GameConfigStatus::ReplaceFailed};
}

}  // namespace tavrimo
