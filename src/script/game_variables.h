#pragma once
// Reading the game's variables from a configuration, as the game does when
// it runs the file: command by command, each "set", "seta", "sets" or
// "setu" of the variable replacing its value, so the last one counts. Names
// of commands and variables are compared letter case aside; the value is
// the command's words from the third on, joined by single blanks, quotes
// removed.

#include <optional>
#include <string>
#include <string_view>

namespace tavrimo {

// The value the configuration leaves in `variable`; nothing when no command
// of it sets the variable. Windows-1252, as in the file.
std::optional<std::string> GameVariable(std::string_view config, std::string_view variable);

// The player's name: the variable "name".
std::optional<std::string> PlayerName(std::string_view config);

inline constexpr int kDefaultMaxFps = 85;

// com_maxfps as the game reads it (a whole number, as atoi reads its value);
// kDefaultMaxFps when the configuration does not set it or its number does
// not fit.
int GameMaxFps(std::string_view config);

}  // namespace tavrimo
