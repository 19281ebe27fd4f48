#pragma once
// The number a delay text stands for, read the way the game's scripting
// reads numbers: leading and inner blanks skipped, an optional sign, "." as
// the decimal point whatever the locale, an optional exponent, or &H / &O for
// hexadecimal and octal; reading stops at the first character that cannot
// continue the number, and a text without a number is worth 0.

#include <cstdint>
#include <string_view>

namespace tavrimo {

double DelayNumber(std::string_view delayText);

// Rounded to a whole number, a half to the even neighbour; saturates instead
// of overflowing.
std::int64_t DelayUnits(std::string_view delayText);

}  // namespace tavrimo
