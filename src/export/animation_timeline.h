#pragma once
// One loop of the animation as the preview plays it: which frame shows and
// for how long. At the game's pace, frames the game never shows are left out
// and the others last as long as the game holds them.

#include <optional>
#include <vector>

#include "model/frame_list.h"

namespace tavrimo {

struct TimedFrame {
    int frameNumber;  // from 1
    int durationMs;
    friend bool operator==(const TimedFrame&, const TimedFrame&) = default;
};

// `gamePace`: the game's com_maxfps; nothing for the editor's 10 ms a unit.
std::vector<TimedFrame> AnimationTimeline(const FrameList& frames, std::optional<int> gamePace);

}  // namespace tavrimo
