// The Effects menu: an item for each effect of the table, which opens the
// Effects dialog on the name in the name box; its frames are appended as Add
// appends, as one change.

#include <QAction>
#include <QMenu>

#include "app/effects_dialog.h"
#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"

namespace tavrimo {

void frmMain::createEffectsMenu(QMenu* menu)
{
    for (const EffectDescriptor& effect : Effects()) {
        QAction* item = menu->addAction(QString::fromLatin1(effect.caption));
        item->setObjectName(QLatin1String(effect.menuName));
        connect(item, &QAction::triggered, this,
                [this, which = effect.effect] { runFromMenu([this, which] { showEffect(which); }); });
    }
}

void frmMain::showEffect(Effect effect)
{
    // The dialog starts as it was last applied in this run, else from the
    // defaults with the delay box's delay.
    EffectSettings settings = DefaultEffectSettings(effect);
    settings.delayText = ToWindows1252(rtDelay->Text());
    if (const auto last = effectSettings_.find(effect); last != effectSettings_.end())
        settings = last->second;
    frmEffects dialog(rtName->colouredText(), FrameList::kCapacity - frameCount(), settings, preview_->gamePace(),
                      preview_->gameColours(), this);
    if (dialog.exec() != QDialog::Accepted || dialog.frames().empty())
        return;
    const EffectSettings applied = dialog.settings();
    effectSettings_[applied.effect] = applied;
    appendFrames(QString::fromLatin1(DescribeEffect(applied.effect).title), dialog.frames());
    rtName->setFocus();
}

}  // namespace tavrimo
