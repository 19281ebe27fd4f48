/*
 * Splits clipboard text at CR and LF and turns each non-empty line into a frame whose name keeps
 * only what `keeps` accepts. It stops at the first line that finds the room used up or will not
 * convert. On NoRoom it counts the remaining named lines without converting them.
 */
#include "model/pasted_frames.h"

#include <algorithm>

#include "colour/game_coded_name.h"
#include "colour/name_document.h"

namespace tavrimo {
namespace {

// Counting costs no conversion, so a long clipboard can be said in full.
std::size_t CountNamedLines(std::string_view text)
{
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        // A CRLF pair leaves an empty piece between CR and LF that is not counted, so "a\r\nb"
        // counts 2.
        lines += end > start ? 1 : 0;
        start = end + 1;
    }
    return lines;
}

}  // namespace

PastedFrames FramesFromCodedLines(std::string_view text, std::string_view delayText, std::size_t room,
                                  const std::function<bool(char)>& keeps)
{
    PastedFrames pasted;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        if (pasted.frames.size() == room)
            return {{}, PasteProblem::NoRoom, room + CountNamedLines(text.substr(start - 1 - line.size()))};
        auto shown = ColouredTextAsGameReads(line);
        if (!shown)
            return {{}, PasteProblem::TooLong};
        std::erase_if(shown->text, [&keeps](const ColouredChar& c) { return !keeps(c.byte); });
        pasted.frames.push_back({WriteNameDocument(shown->text, shown->currentColour), std::string(delayText)});
    }
    return pasted;
}

}  // namespace tavrimo
