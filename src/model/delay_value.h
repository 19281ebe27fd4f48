#pragma once
// The number a delay text stands for, read the way the game's scripting
// reads numbers: leading and inner blanks skipped, an optional sign, "." as
// the decimal point whatever the locale, an optional exponent, or &H / &O for
// hexadecimal and octal; reading stops at the first character that cannot
// continue the number, and a text without a number is worth 0.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrimo {

double DelayNumber(std::string_view delayText);

// Rounded to a whole number, a half to the even neighbour; saturates instead
// of overflowing.
std::int64_t DelayUnits(std::string_view delayText);

// What the game itself waits for the script line "wait " + delayText: passes
// of its command buffer, two a frame (one pass is 1000 / (2 x com_maxfps)
// ms, about 5.9 ms at 85 frames a second). It reads the line's one word as
// a whole number and stops at the first character that is no digit: "7.5"
// waits 7, "1E2" 1, "&H10" and "abc" 0; no word, more than one word, or a
// negative number wait 1. Empty when the number does not fit an int: builds
// of the game read it differently.
std::optional<int> GameWaitPasses(std::string_view delayText);

}  // namespace tavrimo
