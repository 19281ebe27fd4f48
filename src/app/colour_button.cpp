/*
 * Paints the button by hand: the face colour fills it, then a one-pixel edge, light at top and
 * left and dark at bottom and right, swapped while pressed, and a dotted focus rectangle when
 * focused.
 */
#include "app/colour_button.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace tavrimo {

ColourButton::ColourButton(const QColor& face, QWidget* parent) : QPushButton(parent), face_(face)
{
    // The fill covers the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), face_);
    // A raised edge, sunken while pressed, as a graphical button has.
    const bool down = isDown();
    painter.setPen(down ? QColor(64, 64, 64) : QColor(255, 255, 255));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(down ? QColor(255, 255, 255) : QColor(64, 64, 64));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    if (hasFocus()) {
        // A face lighter than the middle (lightness above 128 of 255) gets black dots, a darker
        // one gets white, so focus shows on every colour.
        QPen dotted(face_.lightness() > 128 ? Qt::black : Qt::white, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

}  // namespace tavrimo
