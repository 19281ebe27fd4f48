#pragma once
// The preview plays the frame list in a loop, each frame for its delay (one
// unit is 10 ms), and follows every edit of the list at once. This is the
// stepping logic; the window owns the timer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/frame_list.h"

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

// The game's pace: a unit of delay is one pass of the game's command
// buffer, and it makes two passes a frame. A frame lasts 1000 / com_maxfps
// whole milliseconds, as the game reckons it (11 ms at 85), or 1 ms when
// com_maxfps is 0 or less or above 1000, where the game does not hold back.
// The interval is the game's own count of passes (a frame of 0 passes is
// shown for one, a count the game reads differently by build for the
// preview's units), rounded to whole milliseconds and capped as above.
int GameFrameMs(int maxFps);
int GameIntervalMs(std::string_view delayText, int maxFps);

// The game's frames during which the server holds each frame's name, when a
// key press plays the list once: the name goes out once a frame, after the
// frame's two passes, so a name whose wait ends before a frame is over (a
// delay the game reads as 0 or 1 pass) may never leave the player's machine
// and counts 0. The first name is set in a frame's first pass.
std::vector<std::int64_t> GameFramesHeld(const FrameList& frames);

// Fewer than the two passes of a frame: the next name may replace this one
// before it is sent.
bool GameMaySkip(std::string_view delayText);

// The warning for such a frame; empty for a delay of a frame or more.
std::string GameSkipNote(std::string_view delayText);

class Preview {
public:
    struct Step {
        int frameNumber;  // 1-based: the frame to show now
        int intervalMs;   // how long to show it
    };

    // What an edit of the list asks of the window at once.
    enum class Follow {
        Keep,     // the frame on show is still there: let it run its time
        ShowNow,  // tick now: the frame on show went or changed, or the list was empty
        Blank,    // the list is empty: show nothing, no tick until a frame comes
    };

    int previewPosition() const { return previewPosition_; }
    // The frame on show, or due to show at the next tick; 0 for none.
    int frameOnShow() const { return frameOnShow_; }

    // One tick. Nothing to show (an empty list, or the position beyond the
    // last frame): the preview waits, and the window need not tick again
    // until the list changes.
    std::optional<Step> tick(const FrameList& frames);
    // After `change`, the list holds `frameCount` frames. The frame on show
    // keeps its place among the others; the one after it comes next.
    Follow follow(const FrameListChange& change, int frameCount);
    void restart()
    {
        previewPosition_ = 1;
        frameOnShow_ = 0;
        due_ = false;
    }

    // Steps at the game's pace for this com_maxfps; nothing: the editor's
    // own 10 ms a unit.
    void setGamePace(std::optional<int> maxFps) { gamePace_ = maxFps; }
    std::optional<int> gamePace() const { return gamePace_; }

private:
    int previewPosition_ = 1;
    int frameOnShow_ = 0;
    bool due_ = false;  // frameOnShow_ is to be shown at the next tick
    std::optional<int> gamePace_;
};

}  // namespace tavrimo
