// What assistive technology reads of the main window: each control's name,
// the colour buttons' colours and codes, the coded name the name box holds,
// and the frame the preview shows, asked for rather than announced.

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/accessibility.h"
#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/application.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "colour/colours_in_words.h"
#include "colour/palette.h"

namespace tavrimo {

void frmMain::describeControls()
{
    InstallAccessibleInterfaces();
    // Before any name: Qt makes a control's interface once, when first asked.
    rtShow->setSpokenText([this] {
        const int shown = preview_->frameOnShow();
        if (shown < 1 || shown > frameCount())
            return tr("No frame");
        const AnimationFrame& frame = frames().frame(shown);
        return SpokenFrame(shown, frameCount(), ToQString(CodedNameFromRtf(frame.nameRtf).codedName));
    });
    rtName->setAccessibleName(tr("Name"));
    rtDelay->setAccessibleName(tr("Delay"));
    rtList->setAccessibleName(tr("Frames"));
    delayList->setAccessibleName(tr("Delays"));
    rtShow->setAccessibleName(tr("Preview"));
    activationKey->setAccessibleName(tr("Activation key"));
    Picture1->setAccessibleName(QString::fromLatin1(kApplicationTitle));
    statusText->setAccessibleDescription(tr("Status"));
    for (const PaletteColour& colour : Palette()) {
        QAbstractButton* button = colourButtons_->button(colour.digit - '0');
        button->setAccessibleName(SpokenColour(colour));
        button->setAccessibleDescription(button->toolTip());
    }
    FollowCaretLine(rtList);
    // The buttons keep their captions; Alt and a letter presses each, as a
    // mnemonic would, and a screen reader reads it as the button's shortcut.
    const struct {
        QPushButton* button;
        QKeySequence key;
    } buttonKeys[] = {{addButton, QKeySequence(Qt::ALT | Qt::Key_A)},
                      {changeButton, QKeySequence(Qt::ALT | Qt::Key_G)},
                      {removeButton, QKeySequence(Qt::ALT | Qt::Key_R)}};
    for (const auto& [button, key] : buttonKeys) {
        button->setShortcut(key);
        button->setToolTip(key.toString(QKeySequence::NativeText));
    }
    connect(rtName, &QTextEdit::textChanged, this, &frmMain::describeName);
    describeName();
}

// The name's colours in words for the eye, its coded name for the ear.
void frmMain::describeName()
{
    const ColouredText name = rtName->colouredText();
    rtName->setToolTip(ToQString(ColoursInWords(name)));
    rtName->setAccessibleDescription(ToQString(CodedNameFromRtf(rtName->TextRTF()).codedName));
}

}  // namespace tavrimo
