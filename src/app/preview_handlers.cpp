// The preview plays the frame list in rtShow. It sleeps while there is
// nothing to show, and follows every edit of the list at once: the frame
// list reports each one here, whichever command made it. View > Game Pace
// and View > Game Colours have it play the frames as the game would.

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "app/main_window.h"
#include "base/messages.h"
#include "commands/file_commands.h"

namespace tavrimo {

void frmMain::nameTimer_Timer() { preview_->tick(); }

// The preview steps as the game does at the com_maxfps of the configuration
// beside the current script.
void frmMain::mnuViewGamePace_Click() { updateGamePace(); }

void frmMain::updateGamePace()
{
    const GameProfile profile = gameProfile();
    (profile == GameProfile::Original ? mnuViewProfileOriginal : mnuViewProfileOpenSource)->setChecked(true);
    if (!mnuViewGamePace->isChecked()) {
        preview_->setGamePace(std::nullopt);
        mnuViewGamePace->setToolTip(QString());
        gamePaceNote_.clear();
        updateScriptHint();
        return;
    }
    const int maxFps = GameMaxFpsBeside(currentFile(), profile);
    preview_->setGamePace(maxFps);
    const QString game
        = profile == GameProfile::Original ? MessageText(Msg::OriginalGame) : MessageText(Msg::OpenSourceBuild);
    gamePaceNote_ = MessageText(Msg::GamePace).arg(game).arg(maxFps).arg(GameIntervalMs("10", maxFps));
    mnuViewGamePace->setToolTip(gamePaceNote_);
    updateScriptHint();
}

// The game beside the script, unless the player named one.
GameProfile frmMain::gameProfile() const { return chosenProfile_.value_or(folderProfile_); }

// The folder is looked at once a file, not at every edit.
void frmMain::currentFileChanged()
{
    folderProfile_ = GameProfileBeside(currentFile());
    updateGamePace();
}

// View > Game Profile: which game's defaults the preview and the hints take.
void frmMain::createProfileMenu()
{
    mnuViewProfile = mnuView->addMenu(tr("Game Pro&file"));
    mnuViewProfile->setObjectName(QStringLiteral("mnuViewProfile"));
    mnuViewProfile->menuAction()->setObjectName(QStringLiteral("mnuViewProfile"));
    auto* group = new QActionGroup(this);
    const auto add = [&](const char* name, const QString& caption, GameProfile profile) {
        QAction* item = mnuViewProfile->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, profile] {
            chosenProfile_ = profile;
            updateGamePace();
        });
        return item;
    };
    mnuViewProfileOriginal = add("mnuViewProfileOriginal", tr("&Original Game (1.41)"), GameProfile::Original);
    mnuViewProfileOpenSource = add("mnuViewProfileOpenSource", tr("Open-&Source Build"), GameProfile::OpenSource);
    mnuViewProfileOriginal->setChecked(true);
}

// The frame on show is drawn again the other way at once.
void frmMain::mnuViewGameColours_Click() { preview_->setGameColours(mnuViewGameColours->isChecked()); }

void frmMain::followFrameList(const FrameListChange& change) { preview_->follow(change); }

}  // namespace tavrimo
