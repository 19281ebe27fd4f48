/*
 * Turns a delay text into a preview interval and into a note comparing it with the game's wait. It
 * also steps a 1-based position through the frame list, wrapping to 1 after the last frame.
 */
#include "app/model/preview.h"

#include <algorithm>

#include "app/model/delay_value.h"

namespace tavrimo {

int PreviewIntervalMs(std::string_view delayText)
{
    const std::int64_t units = DelayUnits(delayText);
    if (units < 1)
        return kPreviewUnitMs;
    // The check is made in units before multiplying, so the product cannot overflow int: any count
    // above 214748364 gets the cap.
    if (units > kLongestPreviewIntervalMs / kPreviewUnitMs)
        return kLongestPreviewIntervalMs;
    return static_cast<int>(units * kPreviewUnitMs);
}

std::string GameDelayNote(std::string_view delayText)
{
    // These are the units the preview really plays, after its floor and cap; for example, a delay
    // of "0" or "-3" plays as 1 unit.
    const int units = PreviewIntervalMs(delayText) / kPreviewUnitMs;
    const std::string unitsText = std::to_string(units) + (units == 1 ? " unit." : " units.");
    const std::optional<int> passes = GameWaitPasses(delayText);
    if (!passes)
        return "The game reads a number this large differently from one version to another; the preview waits "
               + unitsText;
    if (*passes == units)
        return {};
    return "The game waits " + std::to_string(*passes) + (*passes == 1 ? " frame pass" : " frame passes")
           + " here, the preview " + unitsText;
}

std::optional<Preview::Step> Preview::tick(const FrameList& frames)
{
    // A position left past the end by a removal is not wrapped here; it yields nothing until the
    // list changes.
    if (frames.frameCount() == 0 || previewPosition_ > frames.frameCount())
        return std::nullopt;
    // The step is taken before advancing, so the position always names the next frame due.
    const Step step{previewPosition_, PreviewIntervalMs(frames.frame(previewPosition_).delayText)};
    ++previewPosition_;
    if (previewPosition_ > frames.frameCount())
        previewPosition_ = 1;
    return step;
}

}  // namespace tavrimo
