// The preview plays the frame list in rtShow. It sleeps while there is
// nothing to show, and follows every edit of the list at once: the frame
// list reports each one here, whichever command made it. View > Game Pace
// and View > Game Colours have it play the frames as the game would.

#include <QTimer>

#include <QAction>

#include "app/main_window.h"
#include "app/preview_display.h"
#include "app/rich_text_box.h"
#include "commands/file_commands.h"

namespace tavrimo {

void frmMain::nameTimer_Timer()
{
    const auto step = preview_.tick(frames());
    if (!step) {
        nameTimer->stop();
        return;
    }
    // A frame already on show is not set again: one frame playing costs a
    // timer tick, not a repaint.
    const std::string& nameRtf = frames().frame(step->frameNumber).nameRtf;
    if (nameRtf != shownNameRtf_) {
        ShowFrameName(*rtShow, nameRtf, gameColours_);
        shownNameRtf_ = nameRtf;
    }
    nameTimer->start(step->intervalMs);  // restarts the count: the frame stays this long
}

// The preview steps as the game does at the com_maxfps of the configuration
// beside the current script.
void frmMain::mnuViewGamePace_Click() { updateGamePace(); }

void frmMain::updateGamePace()
{
    if (!mnuViewGamePace->isChecked()) {
        preview_.setGamePace(std::nullopt);
        mnuViewGamePace->setToolTip(QString());
        return;
    }
    const int maxFps = GameMaxFpsBeside(currentFile());
    preview_.setGamePace(maxFps);
    mnuViewGamePace->setToolTip(tr("The preview steps as the game does at com_maxfps %1: a delay of 10 lasts %2 ms.")
                                    .arg(maxFps)
                                    .arg(GameIntervalMs("10", maxFps)));
}

// The frame on show is drawn again the other way at once.
void frmMain::mnuViewGameColours_Click()
{
    gameColours_ = mnuViewGameColours->isChecked();
    SetPreviewGround(*rtShow, gameColours_);
    if (!shownNameRtf_.empty())
        ShowFrameName(*rtShow, shownNameRtf_, gameColours_);
}

void frmMain::followFrameList(const FrameListChange& change)
{
    switch (preview_.follow(change, frameCount())) {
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
