#pragma once
// The preview plays the frame list in a loop, each frame for its delay (one
// unit is 10 ms). This is the stepping logic; the window owns the timer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/model/frame_list.h"

namespace tavrimo {

// The time a frame stays in the preview. A delay worth 0 or less gets the
// shortest step, one unit, instead of halting the preview; a long one is
// computed in wide arithmetic and capped at what a timer can take.
int PreviewIntervalMs(std::string_view delayText);

inline constexpr int kPreviewUnitMs = 10;
inline constexpr int kLongestPreviewIntervalMs = 0x7FFFFFFF;

// A sentence for the player when the game reads the delay as another number
// of steps than the preview plays ("The game waits 1 frame pass here, the
// preview 100 units."); empty when both agree.
std::string GameDelayNote(std::string_view delayText);

class Preview {
public:
    struct Step {
        int frameNumber;  // 1-based: the frame to show now
        int intervalMs;   // how long to show it
    };

    int previewPosition() const { return previewPosition_; }

    // One tick. Nothing to show (an empty list, or the position beyond the
    // last frame after a Remove): the preview waits, and the window need not
    // tick again until the list changes.
    std::optional<Step> tick(const FrameList& frames);
    void restart() { previewPosition_ = 1; }

private:
    int previewPosition_ = 1;
};

}  // namespace tavrimo
