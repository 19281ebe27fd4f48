// The colour buttons from the keyboard: Ctrl and the digit of the game's
// code ("^1" is Ctrl+1) colour the name box's selection as the button does.
// The keys belong to the window, so they work while the name box has the focus.

#include <QAction>
#include <QButtonGroup>
#include <QKeySequence>
#include <QPushButton>

#include "app/main_window.h"
#include "base/qt_text.h"
#include "colour/palette.h"

namespace tavrimo {
namespace {

// Ctrl+0 as well as Ctrl+8 gives black: the game's ^0 is black too.
QList<QKeySequence> KeysFor(const PaletteColour& colour)
{
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + (colour.digit - '0')))};
    if (colour.value == kBlack)
        keys << QKeySequence(Qt::CTRL | Qt::Key_0);
    return keys;
}

}  // namespace

void frmMain::createColourKeys()
{
    for (const PaletteColour& colour : Palette()) {
        QAbstractButton* button = colourButtons_->button(colour.digit - '0');
        const QList<QKeySequence> keys = KeysFor(colour);
        auto* key = new QAction(button);
        key->setObjectName(QStringLiteral("colourKey%1").arg(QChar::fromLatin1(colour.digit)));
        key->setShortcuts(keys);
        key->setShortcutContext(Qt::WindowShortcut);
        addAction(key);
        connect(key, &QAction::triggered, button, &QAbstractButton::click);
        QStringList keyTexts;
        for (const QKeySequence& sequence : keys)
            keyTexts << sequence.toString(QKeySequence::NativeText);
        // "Red (^1), Ctrl+1": the help's name, the game's code, the key.
        button->setToolTip(QStringLiteral("%1 (%2), %3")
                               .arg(ToQString(colour.title), ToQString(colour.code), keyTexts.join(tr(" or "))));
    }
}

}  // namespace tavrimo
