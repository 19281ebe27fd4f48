/*
 * Gathers ForEachLine's lines as views into the caller's text, which must outlive the result.
 */
#include "script/text_lines.h"

namespace tavrimo {

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    ForEachLine(text, [&lines](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

}  // namespace tavrimo
