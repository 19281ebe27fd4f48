#pragma once
// 8-bit text files as the game reads and writes them: lines end in CR LF,
// LF or CR when read, and in CR LF when written.

#include <string>
#include <string_view>
#include <vector>

namespace tavrimo {

inline constexpr std::string_view kLineBreak = "\r\n";

// Lines without their breaks; a final line without a break counts, an empty
// text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// Calls `onLine` for each line, in order, without building a list; stops
// early when it returns false.
template <typename OnLine>
void ForEachLine(std::string_view text, OnLine&& onLine)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        if (!onLine(text.substr(start, end - start)))
            return;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

}  // namespace tavrimo
