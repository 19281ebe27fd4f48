#pragma once
// Bridges between Qt's text and colours and the core's: Windows-1252 bytes
// and 0x00BBGGRR colour values.

#include <QChar>
#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "colour/coloured_text.h"

namespace tavrimo {

QColor ToQColor(ColourValue colour);  // the automatic colour draws black
ColourValue FromQColor(const QColor& colour);
QString ToQString(std::string_view windows1252);
std::string ToWindows1252(const QString& text);  // '?' for what Windows-1252 lacks
// Characters a name or delay may hold: printable, and carried by Windows-1252.
bool IsNameCharacter(QChar c);

}  // namespace tavrimo
