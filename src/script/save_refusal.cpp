#include "script/save_refusal.h"

#include "script/game_keys.h"
#include "script/game_profile.h"

namespace tavrimo {
namespace {

// The first thing in the text that would make the game's console run more
// than the one command the line stands for, or hide part of it.
std::string_view FindCommandBreak(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case ';':
            return ";";
        case '"':
            return "\"";
        case '\r':
        case '\n':
            return "\n";
        case '/':
            if (at + 1 < text.size() && text[at + 1] == '/')
                return "//";
            if (at + 1 < text.size() && text[at + 1] == '*')
                return "/*";
            break;
        default:
            break;
        }
    }
    return {};
}

}  // namespace

FrameCheck CheckFrameForSaving(std::string_view codedName, std::string_view delayText)
{
    if (const std::string_view found = FindCommandBreak(codedName); !found.empty())
        return {FrameProblem::NameRunsCommands, found};
    if (codedName.size() >= 256)
        return {FrameProblem::NameTooLong, {}};
    if (const std::string_view found = FindCommandBreak(delayText); !found.empty())
        return {FrameProblem::DelayRunsCommands, found};
    return {};
}

FileNameProblem CheckScriptFileName(const std::filesystem::path& script)
{
    // UTF-8 on every system: any byte above 127 is a character beyond ASCII.
    const std::u8string name = script.filename().u8string();
    for (char8_t c : name) {
        if (c == ' ')
            return FileNameProblem::Blank;
        if (c == '\t')
            return FileNameProblem::Tab;
        if (c == ';')
            return FileNameProblem::Semicolon;
        if (c == '"')
            return FileNameProblem::DoubleQuote;
        if (c < ' ')
            return FileNameProblem::ControlCharacter;
        if (c > 127)
            return FileNameProblem::NotAscii;
    }
    if (name.size() > kLongestExecFileName)
        return FileNameProblem::TooLong;
    return FileNameProblem::None;
}

std::string GameExecFileName(std::string_view fileName)
{
    // exec copies the name into a buffer of 64 bytes, then adds as much of
    // ".cfg" as still fits when no dot is left in it.
    const std::string_view kept = fileName.substr(0, kLongestExecFileName);
    if (kept.find('.') != std::string_view::npos)
        return std::string(kept);
    return (std::string(kept) + ".cfg").substr(0, kLongestExecFileName);
}

KeyCheck CheckActivationKey(std::string_view activationKey)
{
    const std::size_t first = activationKey.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {KeyProblem::Empty, {}};
    const std::string_view key = activationKey.substr(first, activationKey.find_last_not_of(" \t") + 1 - first);
    if (const std::string_view found = FindCommandBreak(key); !found.empty())
        return {KeyProblem::EndsCommand, found};
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte > 126)
            return {KeyProblem::SplitsWords, {}};
    }
    if (!IsGameKeyName(key))
        return {KeyProblem::UnknownKey, {}};
    return {};
}

std::string ScriptSizeNote(std::size_t scriptBytes, GameProfile profile)
{
    // The script goes into the buffer with a line break after it.
    const std::size_t buffer = CommandBufferBytes(profile);
    if (scriptBytes + 1 <= buffer)
        return {};
    const std::string game = profile == GameProfile::Original ? "The original game" : "The open-source build";
    return game + " runs no script above " + std::to_string(buffer / 1024) + " KiB: this one would hold "
        + std::to_string(scriptBytes) + " bytes, and the game would play none of it.";
}

}  // namespace tavrimo
