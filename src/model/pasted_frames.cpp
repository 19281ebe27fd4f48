#include "model/pasted_frames.h"

#include <algorithm>

#include "colour/game_coded_name.h"
#include "colour/name_document.h"

namespace tavrimo {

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
            return {{}, PasteProblem::NoRoom};
        auto shown = ColouredTextAsGameReads(line);
        if (!shown)
            return {{}, PasteProblem::TooLong};
        std::erase_if(shown->text, [&keeps](const ColouredChar& c) { return !keeps(c.byte); });
        pasted.frames.push_back({WriteNameDocument(shown->text, shown->currentColour), std::string(delayText)});
    }
    return pasted;
}

}  // namespace tavrimo
