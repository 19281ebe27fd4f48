#pragma once
// Clipboard text pasted into the frame list: each line that holds a coded
// name ("^1Red^7White") becomes a frame. The conversion stops as soon as the
// list has no room for another frame, so a clipboard of a million lines costs
// no more than one of a hundred and one.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "model/frame_list.h"

namespace tavrimo {

enum class PasteProblem {
    None,
    TooLong,  // a line too long to show as a name
    NoRoom,   // more lines than the room given
};

struct PastedFrames {
    std::vector<AnimationFrame> frames;  // empty unless problem is None
    PasteProblem problem = PasteProblem::None;
    std::size_t lines = 0;  // with NoRoom: the lines that hold a name, all counted
};

// `text` is Windows-1252; lines end at CR or LF, and empty ones are skipped.
// Each frame's name keeps the characters `keeps` accepts (what the name box
// takes), in the colours of the codes, with `delayText` as its delay. The
// first problem met in line order is the one reported.
PastedFrames FramesFromCodedLines(std::string_view text, std::string_view delayText, std::size_t room,
                                  const std::function<bool(char)>& keeps);

}  // namespace tavrimo
