#pragma once
// What the game does with a name, so the editor can warn while the player
// composes instead of the player finding out in the game.
//
// A script line "set name <name>" is first read by the game's console (see
// game_console.h): the name's words are joined by single blanks, and the
// line may run further commands. The value then goes through the game's
// name cleaning: names with \ ; or " are refused, bytes above 127 removed,
// black codes dropped, leading blanks and runs of more than three blanks
// cut, at most 35 bytes kept, and a name without a visible character becomes
// "UnnamedPlayer". On its way to the server every "%" becomes ".".

#include <string>
#include <string_view>
#include <vector>

namespace tavrimo {

// In the order the player should hear about them: the worst first.
enum class GameNameHint {
    Crashes,        // a value of 256 bytes or more crashes the game
    EndsCommand,    // the set name command ends before the name does (";", a line break, "*/", 1023 bytes)
    HidesRest,      // a "/*" without "*/", or a zero byte: the game reads nothing after it
    Unchanged,      // no word is left: set name only prints, the name stays as it was
    Refused,        // holds \ ; or ": the name never reaches the server
    Unnamed,        // nothing visible left: "UnnamedPlayer"
    Cut,            // longer than 35 bytes once cleaned
    Comment,        // "//" or "/* */": that part of the name is ignored
    QuotesRemoved,  // double quotes are removed and group words
    HighBytes,      // bytes above 127 are removed (between two words, a blank is left)
    PercentDot,     // the network message turns "%" into "."
    WordsJoined,    // in a script line, words are joined by single blanks
    Blanks,         // leading blanks dropped, runs of more than three blanks shortened
    BlackRemoved,   // ^8, ^0 (and ^ before h, p, x) are removed
    LetterCodes,    // ^ and a letter is a colour code, not text
    GameColours,    // ^5, ^6 and ^9 look different in the game
};

struct GameNameReport {
    std::vector<GameNameHint> hints;  // each once, in the order of the enumeration
    // The name as the game keeps it (Windows-1252); empty when the name stays
    // as it was.
    std::string keptName;
    // Every command the script line runs, as the console cut it; the first is
    // the set name command itself.
    std::vector<std::string> commands;
    bool ok() const { return hints.empty(); }
};

inline constexpr std::size_t kLongestGameName = 35;
inline constexpr std::size_t kCrashingNameSize = 256;
inline constexpr std::string_view kUnnamedPlayer = "UnnamedPlayer";

// The script line "set name " + codedName, and what the game keeps.
GameNameReport CheckGameName(std::string_view codedName);

// A value that reaches the name unchanged (typed into the game's menu, or
// the value a set name command was left with).
GameNameReport CheckNameValue(std::string_view value);

// One short, plain sentence for the player.
std::string_view HintSentence(GameNameHint hint);

// The report's sentences, in the order of its hints; the commands a line
// would run are named.
std::vector<std::string> HintSentences(const GameNameReport& report);

}  // namespace tavrimo
