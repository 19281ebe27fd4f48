/*
 * Converts between Qt's types and the core's Windows-1252 bytes and 0x00BBGGRR colour values. Text
 * conversions go through cp1252 one unit at a time, in both directions.
 */
#include "base/qt_text.h"

#include "colour/cp1252.h"

namespace tavrimo {

QColor ToQColor(ColourValue colour)
{
    // The automatic colour has its top byte set, so it is no real RGB value and is drawn black
    // instead.
    if (colour == kAutomaticColour)
        return QColor(Qt::black);
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

ColourValue FromQColor(const QColor& colour) { return RgbColour(colour.red(), colour.green(), colour.blue()); }

QString ToQString(std::string_view windows1252)
{
    QString text;
    text.reserve(static_cast<qsizetype>(windows1252.size()));
    // Each byte maps to exactly one Unicode character, so the QString has as many characters as
    // the input has bytes.
    for (char byte : windows1252)
        text += QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(byte))));
    return text;
}

std::string ToWindows1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Each UTF-16 unit is looked up on its own.
    for (QChar c : text) {
        const auto byte = cp1252::FromUnicode(c.unicode());
        bytes += byte ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

// Qt decides printability; the character must also have a Windows-1252 byte, or ToWindows1252
// would turn it into '?'.
bool IsNameCharacter(QChar c) { return c.isPrint() && cp1252::FromUnicode(c.unicode()).has_value(); }

}  // namespace tavrimo
