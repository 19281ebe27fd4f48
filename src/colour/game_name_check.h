#pragma once
// What the game does to a name set by "set name", so the editor can warn
// while the player composes instead of the player finding out in the game.
// The rules follow the game engine's own name cleaning: names hold at most
// 35 bytes, some characters make the game refuse the name, bytes above 127
// are dropped, black codes are removed, blanks are trimmed, and an empty
// result becomes "UnnamedPlayer".

#include <string>
#include <string_view>
#include <vector>

namespace tavrimo {

enum class GameNameHint {
    Refused,         // holds \ ; or " : the name never reaches the server
    SplitsCommand,   // holds ; : in a script line the rest runs as a command
    HighBytes,       // bytes above 127 are removed
    Cut,             // longer than 35 bytes once cleaned
    BlackRemoved,    // ^8 (and ^0) are removed
    Blanks,          // leading blanks dropped, runs of more than three blanks shortened
    Unnamed,         // nothing visible left: "UnnamedPlayer"
    GameColours,     // ^5, ^6 and ^9 look different in the game
};

struct GameNameReport {
    std::vector<GameNameHint> hints;
    std::string keptName;  // the name as the game will keep it (Windows-1252)
    bool ok() const { return hints.empty(); }
};

inline constexpr std::size_t kLongestGameName = 35;
inline constexpr std::string_view kUnnamedPlayer = "UnnamedPlayer";

GameNameReport CheckGameName(std::string_view codedName);

// One short, plain sentence for the player.
std::string_view HintSentence(GameNameHint hint);

}  // namespace tavrimo
