/*
 * Binds the activation key to the script in the game's configuration. UpdateGameConfig checks the
 * script and key, finds the configuration beside the script, and follows links to the real file.
 * It tests the rewritten text before writing anything, then hands the rewrite to UpdateFile under
 * a fixed temporary name. RewriteGameConfig strips the key's bind and unbind commands line by line
 * through WithoutKeyCommands and BindsKey, then appends BindLine. GameReadsLastLine decides
 * whether the game would actually run that appended line.
 */
#include "script/game_config.h"

#include <optional>
#include <vector>

#include "colour/game_console.h"
#include "script/file_replacement.h"
#include "script/save_refusal.h"
#include "script/script_location.h"
#include "script/text_lines.h"

namespace tavrimo {

// Nothing is quoted or escaped here; ("F3", "wave.cfg") gives bind F3 "exec wave.cfg".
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
    // OR-ing 0x20 folds an ASCII capital to lower case ('B' 0x42 becomes 'b' 0x62). This cheap
    // first-letter test rejects most lines before any word comparison.
    if (line.empty() || ((line.front() | 0x20) != 'b' && (line.front() | 0x20) != 'u'))
        return false;  // most lines: settings
    std::size_t command = 0;
    // StartsWithWord needs a blank or the end after the word, so "binds" or "unbindall" match
    // neither command.
    if (StartsWithWord(line, "bind"))
        command = 4;
    else if (StartsWithWord(line, "unbind"))
        command = 6;
    else
        return false;
    const std::string_view rest = line.substr(command);
    if (rest.empty())
        return false;
    // After "bind" or "unbind" the rest starts with a blank. Skipping blanks on both sides
    // compares the second word with the key stripped of any leading blanks.
    return StartsWithWord(SkipBlanks(rest), SkipBlanks(activationKey));
}

bool IsUsableActivationKey(std::string_view activationKey) { return CheckActivationKey(activationKey).ok(); }

namespace {

// The line less the key's own bind and unbind commands, each taken out with
// the ";" that parted it from its neighbour; nothing when no other command
// is left.
std::optional<std::string> WithoutKeyCommands(std::string_view line, std::string_view activationKey)
{
    const std::vector<std::string_view> commands = console::SplitCommands(line).commands;
    std::string kept;
    bool removed = false;
    bool keptCommand = false;
    std::size_t from = 0;  // the first byte not yet copied
    for (std::string_view command : commands) {
        // Each command must be a view into `line`, because its offset is taken from the pointer
        // difference.
        const std::size_t start = static_cast<std::size_t>(command.data() - line.data());
        if (!BindsKey(command, activationKey)) {
            // An empty command (as between ";;") does not count as a kept one.
            keptCommand = keptCommand || !console::SplitWords(command).words.empty();
            continue;
        }
        removed = true;
        // Up to the next command's start, or back to the last one's end.
        const std::size_t end = std::min(line.size(), start + command.size() + 1);
        const std::size_t cutFrom = (end == line.size() && start > from) ? start - 1 : start;
        kept.append(line.substr(from, cutFrom - from));
        from = end;
    }
    if (!removed)
        return std::string(line);
    // A line made only of the key's commands disappears together with its line break; a line with
    // no bind command is kept unchanged.
    if (!keptCommand)
        return std::nullopt;
    kept.append(line.substr(std::min(from, line.size())));
    return kept;
}

}  // namespace

std::string RewriteGameConfig(std::string_view config, std::string_view activationKey, std::string_view scriptFileName)
{
    std::string out;
    out.reserve(config.size() + config.size() / 16 + 64);
    ForEachLine(config, [&](std::string_view line) {
        if (std::optional<std::string> kept = WithoutKeyCommands(line, activationKey)) {
            out += *kept;
            // Every kept line gets kLineBreak, whatever break it had before.
            out += kLineBreak;
        }
        return true;
    });
    out += BindLine(activationKey, scriptFileName);
    out += kLineBreak;
    return out;
}

bool GameReadsLastLine(std::string_view config, std::string_view lastLine)
{
    if (config.find('\0') != std::string_view::npos)
        return false;  // the game reads the file as a C string
    const console::Commands split = console::SplitCommands(config);
    // `config` must end with `lastLine` followed by kLineBreak, as RewriteGameConfig's output
    // does. The last line is read only if a command starts exactly there, equals the line whole,
    // and no comment is left open.
    const char* const lineStart = config.data() + config.size() - kLineBreak.size() - lastLine.size();
    for (auto command = split.commands.rbegin(); command != split.commands.rend(); ++command)
        if (command->data() == lineStart)
            return *command == lastLine && !split.openComment;
    return false;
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
    const std::string bindLine = BindLine(activationKey, location.fileName);
    const auto readable = [&](std::string_view text, const std::string& rewritten) {
        return text.find('\0') == std::string_view::npos && GameReadsLastLine(rewritten, bindLine);
    };
    // Looked at before anything is written: a bind line the game would not
    // read leaves the configuration as it is.
    const std::optional<std::string> current = files.ReadAll(config);
    // An unreadable configuration skips this check; UpdateFile then reports Missing, which becomes
    // NoGameConfig.
    if (current && !readable(*current, RewriteGameConfig(*current, activationKey, location.fileName)))
        return {GameConfigStatus::BindNotRead};
    // UpdateFile calls this on a fresh reading, so the check is repeated on content that may
    // differ from `current`.
    const auto rewrite = [&](std::string_view text) {
        std::string rewritten = RewriteGameConfig(text, activationKey, location.fileName);
        // Changed meanwhile into a file that hides the line: its bytes stay.
        return readable(text, rewritten) ? rewritten : std::string(text);
    };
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
    // Reached only for a value outside the enumerators handled above.
    return {GameConfigStatus::ReplaceFailed};
}

}  // namespace tavrimo
