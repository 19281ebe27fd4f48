/*
 * Converts delay texts into preview timings at two paces: the editor's 10 ms units, and the game's
 * passes (two a frame) as GameWaitPasses reads them. Preview::tick takes the frame at the position
 * and its interval, skipping at game pace the frames the server never receives. follow moves
 * frameOnShow_ and the position through each FrameListChange, so the loop carries on from the
 * frame on show.
 */
#include "model/preview.h"

#include <algorithm>

#include "model/delay_value.h"

namespace tavrimo {

int PreviewIntervalMs(std::string_view delayText)
{
    const std::int64_t units = DelayUnits(delayText);
    if (units < 1)
        return kPreviewUnitMs;
    // Comparing units against the cap divided by 10 avoids overflow. "5" gives 50 ms, and anything
    // above 214748364 units is capped.
    if (units > kLongestPreviewIntervalMs / kPreviewUnitMs)
        return kLongestPreviewIntervalMs;
    return static_cast<int>(units * kPreviewUnitMs);
}

std::string GameDelayNote(std::string_view delayText)
{
    // Dividing back gives the units the preview actually plays after its floor and cap: "0" plays
    // 1 unit, while the game reads 0 passes, so a note results.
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

namespace {

// Passes of the command buffer the game waits after this frame; a number
// builds read differently counts as the preview's units.
std::int64_t GamePasses(std::string_view delayText)
{
    const std::optional<int> read = GameWaitPasses(delayText);
    // A number GameWaitPasses cannot read falls back to the rounded units clamped to 0 through
    // 2147483647, never negative.
    return read ? *read : std::clamp<std::int64_t>(DelayUnits(delayText), 0, kLongestPreviewIntervalMs);
}

}  // namespace

bool GameMaySkip(std::string_view delayText) { return GamePasses(delayText) < 2; }

std::string GameSkipNote(std::string_view delayText)
{
    if (!GameMaySkip(delayText))
        return {};
    return "The game never sends this frame to the server: its delay is shorter than one frame.";
}

std::vector<std::int64_t> GameFramesHeld(const FrameList& frames)
{
    std::vector<std::int64_t> held;
    held.reserve(static_cast<std::size_t>(frames.frameCount()));
    std::int64_t pass = 0;  // the pass that sets the frame's name
    for (int number = 1; number <= frames.frameCount(); ++number) {
        // Delays 1, 3 and 2 start at passes 0, 1 and 4 and end at 6. Halving the bounds counts the
        // odd passes crossed: 0−0=0, 2−0=2 and 3−2=1, so the first name is never sent.
        const std::int64_t next = pass + GamePasses(frames.frame(number).delayText);
        // The name is sent after every odd pass from its own up to the next
        // name's.
        held.push_back(next / 2 - pass / 2);
        pass = next;
    }
    return held;
}

int GameIntervalMs(std::string_view delayText, int maxFps)
{
    // A count of 0 is shown as one pass. For example, 3 passes at 85 fps give 3×11 = 33
    // half-milliseconds, rounded half up to (33+1)/2 = 17 ms.
    const std::int64_t passes = std::max<std::int64_t>(1, GamePasses(delayText));
    const std::int64_t halves = passes * GameFrameMs(maxFps);  // a pass is half a frame
    return static_cast<int>(std::min<std::int64_t>((halves + 1) / 2, kLongestPreviewIntervalMs));
}

std::optional<Preview::Step> Preview::tick(const FrameList& frames)
{
    // A position beyond the last frame yields nothing until follow or restart moves it back.
    if (frames.frameCount() == 0 || previewPosition_ > frames.frameCount())
        return std::nullopt;
    Step step{previewPosition_, 0};
    if (gamePace_) {
        // Only the names the server receives, each for as long as it holds it.
        const std::vector<std::int64_t> held = GameFramesHeld(frames);
        const int count = frames.frameCount();
        int number = previewPosition_;
        // Walks forward from the position, wrapping, at most once around the list, to the first
        // frame the server holds for at least one game frame.
        for (int looked = 0; looked < count && held[number - 1] == 0; ++looked)
            number = number % count + 1;
        if (held[number - 1] == 0) {
            // Nothing goes out between the names: the last one stays.
            step = {count, kLongestPreviewIntervalMs};
        } else {
            const std::int64_t ms = held[number - 1] * GameFrameMs(*gamePace_);
            step = {number, static_cast<int>(std::min<std::int64_t>(ms, kLongestPreviewIntervalMs))};
        }
    } else {
        step.intervalMs = PreviewIntervalMs(frames.frame(previewPosition_).delayText);
    }
    frameOnShow_ = step.frameNumber;
    due_ = false;
    // The next tick starts after the frame just shown, wrapping from the last frame to 1.
    previewPosition_ = step.frameNumber % frames.frameCount() + 1;
    return step;
}

Preview::Follow Preview::follow(const FrameListChange& change, int frameCount)
{
    using Kind = FrameListChange::Kind;
    if (frameCount == 0 || change.kind == Kind::Cleared) {
        restart();
        return Follow::Blank;
    }
    // shown aliases frameOnShow_, so each case below updates the member directly.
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
            // Once due, a frame stays due until the next tick. Replacing the frame on show makes
            // it due.
            due_ = due_ || shown == change.number;
            break;
        case Kind::Moved:
            // Mirrors FrameList::move: the frames between the two places shift one toward the
            // vacated spot.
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
    // When due, the position is the frame on show itself, so the ShowNow tick displays it.
    // Otherwise the next tick goes to the frame after it.
    if (due_) {
        previewPosition_ = shown;
        return Follow::ShowNow;
    }
    previewPosition_ = shown % frameCount + 1;
    return Follow::Keep;
}

}  // namespace tavrimo
