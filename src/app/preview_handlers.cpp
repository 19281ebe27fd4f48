// The preview plays the frame list in rtShow. It sleeps while there is
// nothing to show, and follows every edit of the list at once: the frame
// list reports each one here, whichever command made it.

#include <QTimer>

#include "app/main_window.h"
#include "app/rich_text_box.h"

namespace tavrimo {

void frmMain::nameTimer_Timer()
{
    const auto step = preview_.tick(frames_);
    if (!step) {
        nameTimer->stop();
        return;
    }
    // A frame already on show is not set again: one frame playing costs a
    // timer tick, not a repaint.
    const std::string& nameRtf = frames_.frame(step->frameNumber).nameRtf;
    if (nameRtf != shownNameRtf_) {
        rtShow->SetTextRTF(nameRtf);
        shownNameRtf_ = nameRtf;
    }
    nameTimer->start(step->intervalMs);  // restarts the count: the frame stays this long
}

void frmMain::followFrameList(const FrameListChange& change)
{
    switch (preview_.follow(change, frames_.frameCount())) {
    case Preview::Follow::Keep:
        break;
    case Preview::Follow::ShowNow:
        nameTimer_Timer();  // whatever interval was running
        break;
    case Preview::Follow::Blank:
        nameTimer->stop();
        rtShow->clear();
        shownNameRtf_.clear();
        break;
    }
}

}  // namespace tavrimo
