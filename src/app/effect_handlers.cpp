// The Effects menu: each item opens the Effects dialog on the name in the
// name box, and its frames are appended as Add appends, as one change.

#include "app/effects_dialog.h"
#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"

namespace tavrimo {

void frmMain::mnuEffectsRainbowCycle_Click() { showEffect(Effect::RainbowCycle); }
void frmMain::mnuEffectsWave_Click() { showEffect(Effect::Wave); }
void frmMain::mnuEffectsTypewriter_Click() { showEffect(Effect::Typewriter); }
void frmMain::mnuEffectsBlink_Click() { showEffect(Effect::Blink); }
void frmMain::mnuEffectsMarquee_Click() { showEffect(Effect::Marquee); }

void frmMain::showEffect(Effect effect)
{
    // The dialog starts as it was last applied in this run, else from the
    // defaults with the delay box's delay.
    EffectSettings settings = DefaultEffectSettings(effect);
    settings.delayText = ToWindows1252(rtDelay->Text());
    if (const auto last = effectSettings_.find(effect); last != effectSettings_.end())
        settings = last->second;
    frmEffects dialog(rtName->colouredText(), FrameList::kCapacity - frameCount(), settings, preview_.gamePace(),
                      gameColours_, this);
    if (dialog.exec() != QDialog::Accepted || dialog.frames().empty())
        return;
    const EffectSettings applied = dialog.settings();
    effectSettings_[applied.effect] = applied;
    appendFrames(frmEffects::EffectTitle(applied.effect), dialog.frames());
    rtName->setFocus();
}

}  // namespace tavrimo
