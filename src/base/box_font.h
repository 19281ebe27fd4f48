#pragma once
// The font of the main window's boxes, which every window of the program
// uses (dialogs, message boxes and the help viewer too): the boxes write
// "MS Sans Serif" at 8.25 points into their documents whatever font draws
// them; where that font is missing, the desktop's own face at that size,
// without a costly search for a substitute.

#include <QApplication>
#include <QFont>

namespace tavrimo {

inline QFont BoxFont()
{
#ifdef Q_OS_WIN
    QFont font(QStringLiteral("MS Sans Serif"));
#else
    QFont font = QApplication::font();
#endif
    font.setPointSizeF(8.25);
    return font;
}

}  // namespace tavrimo
