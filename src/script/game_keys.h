#pragma once
// The key names the game's bind command knows: the names of its key-name
// table, any single character, and "0x" with the hexadecimal code of a key,
// letter case aside. For any other name the game answers "isn't a valid
// key" and binds nothing.

#include <string>
#include <string_view>
#include <vector>

namespace tavrimo {

inline constexpr long long kKeyCodes = 256;  // the codes every build of the game has

bool IsGameKeyName(std::string_view name);

// The names of the table nearest to `name` (fewest letters to change,
// letter case aside), the nearest first.
std::vector<std::string> ClosestKeyNames(std::string_view name, std::size_t most = 3);

}  // namespace tavrimo
