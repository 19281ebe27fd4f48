#pragma once
// What Save refuses before anything is written, because the game would not
// do with the script what the player sees in the editor: a frame whose line
// would run something besides its own command, a name that crashes the
// game, a file name the bind line cannot carry. And the size above which
// the original game runs no script at all.

#include <filesystem>
#include <string>
#include <string_view>

#include "script/game_variables.h"

namespace tavrimo {

enum class FrameProblem {
    None,
    NameRunsCommands,   // the name holds ; // /* " or a line break
    NameTooLong,        // a coded name of 256 bytes or more crashes the game
    DelayRunsCommands,  // the delay text holds ; // /* " or a line break
};

struct FrameCheck {
    FrameProblem problem = FrameProblem::None;
    std::string_view found;  // what was found: ";", "//", "/*", "\"" or a line break
    bool ok() const { return problem == FrameProblem::None; }
};

FrameCheck CheckFrameForSaving(std::string_view codedName, std::string_view delayText);

enum class FileNameProblem {
    None,
    Blank,             // the game would take it for two words
    Tab,               // likewise
    Semicolon,         // ends the exec command
    DoubleQuote,       // ends the bind line's quoted command
    ControlCharacter,  // separates words like a blank
    NotAscii,          // the game splits words at bytes above 127, and Linux stores names as UTF-8
    TooLong,           // the game takes at most 63 bytes of a file name to exec
};

inline constexpr std::size_t kLongestExecFileName = 63;

// The script's own file name, as the bind line "exec <name>" would carry it.
FileNameProblem CheckScriptFileName(const std::filesystem::path& script);

// The file the game's exec command reads for the bind line's file name: it
// keeps the first 63 bytes, and adds to a name without a dot anywhere as
// much of ".cfg" as fits in those 63.
std::string GameExecFileName(std::string_view fileName);

enum class KeyProblem {
    None,
    Empty,        // nothing but blanks
    SplitsWords,  // a blank, tab, control character or byte above 127 inside it
    EndsCommand,  // ; " // or /*: the rest of the bind line would run otherwise
    UnknownKey,   // one word, but no key name the game knows: it binds nothing
};

struct KeyCheck {
    KeyProblem problem = KeyProblem::None;
    std::string_view found;  // for EndsCommand: ";", "\"", "//" or "/*"
    bool ok() const { return problem == KeyProblem::None; }
};

// The activation key must be one word of the game's console, or the bind
// line "bind <key> ..." would bind another key, or run commands of its own
// each time the game loads its configuration, and a key name the game knows
// (see game_keys.h), or the game binds nothing. Blanks around it do no harm.
KeyCheck CheckActivationKey(std::string_view activationKey);

// The original game inserts a script into its 16 KiB command buffer with a
// line break after it, and runs none of a script that does not fit.
inline constexpr std::size_t kOriginalCommandBuffer = 16 * 1024;
inline constexpr bool FitsOriginalCommandBuffer(std::size_t scriptBytes)
{
    return scriptBytes + 1 <= kOriginalCommandBuffer;
}

// A sentence for the player when the script would not fit the command buffer
// of the game of `profile`; empty when it does.
std::string ScriptSizeNote(std::size_t scriptBytes, GameProfile profile = GameProfile::Original);

}  // namespace tavrimo
