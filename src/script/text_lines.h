#pragma once
// 8-bit text files as the game reads and writes them: lines end in CR LF,
// LF or CR when read, and in CR LF when written.

#include <algorithm>
#include <cstring>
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
template <typename OnLine> void ForEachLine(std::string_view text, OnLine&& onLine)
{
    if (text.empty())
        return;
    // The next CR and the next LF, each searched for forwards with memchr:
    // many times faster than a byte loop on a large configuration, and each
    // byte is searched at most twice however the lines end.
    auto next = [text](char c, std::size_t from) {
        const void* at = std::memchr(text.data() + from, c, text.size() - from);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : text.size();
    };
    std::size_t nextCr = next('\r', 0);
    std::size_t nextLf = next('\n', 0);
    std::size_t start = 0;
    while (start < text.size()) {
        if (nextCr < start)
            nextCr = next('\r', start);
        if (nextLf < start)
            nextLf = next('\n', start);
        std::size_t end = std::min(nextCr, nextLf);
        if (!onLine(text.substr(start, end - start)))
            return;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

}  // namespace tavrimo
