#include "app/model/preview.h"

#include <algorithm>

#include "app/model/delay_value.h"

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

std::optional<Preview::Step> Preview::tick(const FrameList& frames)
{
    if (frames.frameCount() == 0 || previewPosition_ > frames.frameCount())
        return std::nullopt;
    const Step step{previewPosition_, PreviewIntervalMs(frames.frame(previewPosition_).delayText)};
    ++previewPosition_;
    if (previewPosition_ > frames.frameCount())
        previewPosition_ = 1;
    return step;
}

}  // namespace tavrimo
