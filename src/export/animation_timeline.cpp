#include "export/animation_timeline.h"

#include "model/preview.h"

namespace tavrimo {

std::vector<TimedFrame> AnimationTimeline(const FrameList& frames, std::optional<int> gamePace)
{
    // The preview's own stepping, until it comes round to the start again.
    Preview preview;
    preview.setGamePace(gamePace);
    std::vector<TimedFrame> timeline;
    while (const std::optional<Preview::Step> step = preview.tick(frames)) {
        if (!timeline.empty() && step->frameNumber <= timeline.back().frameNumber)
            break;
        timeline.push_back({step->frameNumber, step->intervalMs});
    }
    return timeline;
}

}  // namespace tavrimo
