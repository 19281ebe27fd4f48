#pragma once
// Windows-1252, the code page of every file the game reads. Each of the 256
// bytes maps to one Unicode character (the five unassigned bytes to the C1
// controls of the same number, as Windows maps them), so bytes survive a
// round trip through Unicode unchanged.

#include <optional>
#include <string>
#include <string_view>

namespace tavrimo::cp1252 {

char32_t ToUnicode(unsigned char byte);
std::optional<unsigned char> FromUnicode(char32_t character);

// UTF-8 <-> Windows-1252 for names that reach the core as UTF-8 (file names
// on Linux). Characters the code page lacks become '?'; bytes that are not
// valid UTF-8 are kept as they are.
std::string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view bytes);

}  // namespace tavrimo::cp1252
