#include "model/preview.h"

#include <algorithm>

#include "model/delay_value.h"

namespace tavrimo {

int PreviewIntervalMs(std::string_view delayText)
{
    const std::int64_t units = DelayUnits(delayText);
    if (units < 1)
        return kPreviewUnitMs;
    if (units > kLongestPreviewIntervalMs / kPreviewUnitMs)
        return kLongestPreviewIntervalMs;
    return static_cast<int>(units * kPreviewUnitMs);
}

std::string GameDelayNote(std::string_view delayText)
{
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

int GameFrameMs(int maxFps) { return maxFps > 0 && maxFps <= 1000 ? 1000 / maxFps : 1; }

int GameIntervalMs(std::string_view delayText, int maxFps)
{
    const std::optional<int> read = GameWaitPasses(delayText);
    const std::int64_t passes = std::max<std::int64_t>(1, read ? *read : DelayUnits(delayText));
    const std::int64_t halves = passes * GameFrameMs(maxFps);  // a pass is half a frame
    return static_cast<int>(std::min<std::int64_t>((halves + 1) / 2, kLongestPreviewIntervalMs));
}

std::optional<Preview::Step> Preview::tick(const FrameList& frames)
{
    if (frames.frameCount() == 0 || previewPosition_ > frames.frameCount())
        return std::nullopt;
    const std::string& delayText = frames.frame(previewPosition_).delayText;
    const Step step{previewPosition_, gamePace_ ? GameIntervalMs(delayText, *gamePace_) : PreviewIntervalMs(delayText)};
    frameOnShow_ = previewPosition_;
    due_ = false;
    ++previewPosition_;
    if (previewPosition_ > frames.frameCount())
        previewPosition_ = 1;
    return step;
}

Preview::Follow Preview::follow(const FrameListChange& change, int frameCount)
{
    using Kind = FrameListChange::Kind;
    if (frameCount == 0 || change.kind == Kind::Cleared) {
        restart();
        return Follow::Blank;
    }
    int& shown = frameOnShow_;
    if (shown == 0 || change.kind == Kind::Reset) {
        // Nothing was on show: the first frame, at once.
        shown = 1;
        due_ = true;
    } else {
        switch (change.kind) {
        case Kind::Inserted:
            if (shown >= change.number)
                ++shown;
            break;
        case Kind::Removed:
            if (shown == change.number) {
                // Its successor takes its place and its turn.
                shown = change.number > frameCount ? 1 : change.number;
                due_ = true;
            } else if (shown > change.number) {
                --shown;
            }
            break;
        case Kind::Replaced:
            due_ = due_ || shown == change.number;
            break;
        case Kind::Moved:
            if (shown == change.number)
                shown = change.to;
            else if (change.number < shown && shown <= change.to)
                --shown;
            else if (change.to <= shown && shown < change.number)
                ++shown;
            break;
        case Kind::Cleared:
        case Kind::Reset:
            break;
        }
    }
    if (due_) {
        previewPosition_ = shown;
        return Follow::ShowNow;
    }
    previewPosition_ = shown % frameCount + 1;
    return Follow::Keep;
}

}  // namespace tavrimo
