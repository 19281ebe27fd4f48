#pragma once
// Reading the game's variables from a configuration, as the game does when
// it runs the file at start-up: command by command, each "set", "seta",
// "sets" or "setu" of a variable replacing its value, so the last one
// counts. Names of commands and variables are compared letter case aside;
// the value is the command's words from the third on, joined by single
// blanks, quotes removed. Also followed: "vstr" of a variable (its value runs
// as commands there and then), "reset" (back to the value the variable was
// first given), "unset" (the variable is gone), the variable's name used as
// a command once it exists, and the zero byte the game stops reading at.
// Files named by "exec" are not read.

#include <optional>
#include <string>
#include <string_view>

namespace tavrimo {

// The value the configuration leaves in `variable`; nothing when no command
// of it sets the variable. Windows-1252, as in the file.
std::optional<std::string> GameVariable(std::string_view config, std::string_view variable);

// The player's name: the variable "name", without the bytes above 127 that
// the game drops from the variables it sends to the server.
std::optional<std::string> PlayerName(std::string_view config);

// What the game's configuration leaves unset takes the default of the game
// the player runs.
enum class GameProfile {
    Original,    // the game as sold, version 1.41
    OpenSource,  // the open-source build of its engine
};

inline constexpr int kDefaultMaxFps = 85;
int DefaultMaxFps(GameProfile profile);

// com_maxfps as the game reads it (a whole number, as atoi reads its
// value; one beyond an int is taken as the nearest int, as the original
// game's library does); the profile's default when the configuration does
// not set it.
int GameMaxFps(std::string_view config, GameProfile profile = GameProfile::Original);

}  // namespace tavrimo
