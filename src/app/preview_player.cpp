/*
 * Drives a Preview over a shared FrameList. Each tick asks for the next step, shows that frame's
 * name in the box and restarts the single timer with the step's interval, so the timer fires once
 * per frame shown. playIn must come first, because tick, restart, follow and blank use the timer
 * and box it stores. shownNameRtf_ mirrors what the box holds, so a name already shown is not
 * drawn again.
 */
#include "app/preview_player.h"

#include <QTimer>

#include "app/preview_display.h"
#include "app/rich_text_box.h"

namespace tavrimo {

void PreviewPlayer::playIn(QTimer& timer, RichTextBox& box)
{
    timer_ = &timer;
    box_ = &box;
    SetPreviewGround(box, gameColours_);
}

void PreviewPlayer::tick()
{
    const auto step = preview_.tick(frames_);
    if (!step) {
        timer_->stop();
        return;
    }
    const std::string& nameRtf = frames_.frame(step->frameNumber).nameRtf;
    if (nameRtf != shownNameRtf_) {
        ShowFrameName(*box_, nameRtf, gameColours_);
        shownNameRtf_ = nameRtf;
    }
    timer_->start(step->intervalMs);  // restarts the count: the frame stays this long
}

void PreviewPlayer::restart()
{
    preview_.restart();
    blank();
    // An interval of 0 lets the first frame appear on the event loop's next pass rather than
    // inside this call.
    timer_->start(0);
}

void PreviewPlayer::follow(const FrameListChange& change)
{
    switch (preview_.follow(change, frames_.frameCount())) {
    case Preview::Follow::Keep:
        break;
    case Preview::Follow::ShowNow:
        tick();  // whatever interval was running
        break;
    case Preview::Follow::Blank:
        // The timer is stopped as well as the box emptied, so no later tick draws into the blank
        // box.
        timer_->stop();
        blank();
        break;
    }
}

void PreviewPlayer::setGameColours(bool gameColours)
{
    gameColours_ = gameColours;
    // Before playIn there is no box, so only the setting is kept; playIn then applies it to the
    // ground.
    if (!box_)
        return;
    SetPreviewGround(*box_, gameColours_);
    // An empty box stays empty; there is nothing to redraw.
    if (!shownNameRtf_.empty())
        ShowFrameName(*box_, shownNameRtf_, gameColours_);
}

void PreviewPlayer::blank()
{
    box_->clear();
    shownNameRtf_.clear();
}

}  // namespace tavrimo
