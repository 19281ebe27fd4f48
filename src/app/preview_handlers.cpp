// The preview plays the frame list in rtShow. It sleeps while there is
// nothing to show, and follows every edit of the list at once: the frame
// list reports each one here, whichever command made it. View > Game Pace
// and View > Game Colours have it play the frames as the game would.

#include <QAction>

#include "app/main_window.h"
#include "commands/file_commands.h"

namespace tavrimo {

void frmMain::nameTimer_Timer() { preview_->tick(); }

// The preview steps as the game does at the com_maxfps of the configuration
// beside the current script.
void frmMain::mnuViewGamePace_Click() { updateGamePace(); }

void frmMain::updateGamePace()
{
    if (!mnuViewGamePace->isChecked()) {
        preview_->setGamePace(std::nullopt);
        mnuViewGamePace->setToolTip(QString());
        return;
    }
    const int maxFps = GameMaxFpsBeside(currentFile());
    preview_->setGamePace(maxFps);
    mnuViewGamePace->setToolTip(tr("The preview steps as the game does at com_maxfps %1: a delay of 10 lasts %2 ms.")
                                    .arg(maxFps)
                                    .arg(GameIntervalMs("10", maxFps)));
}

// The frame on show is drawn again the other way at once.
void frmMain::mnuViewGameColours_Click() { preview_->setGameColours(mnuViewGameColours->isChecked()); }

void frmMain::followFrameList(const FrameListChange& change) { preview_->follow(change); }

}  // namespace tavrimo
