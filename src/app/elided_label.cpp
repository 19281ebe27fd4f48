#include "app/elided_label.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tavrimo {
namespace {

const QString kEllipsis = QStringLiteral("\u2026");

bool IsBreak(QChar c) { return c.isSpace(); }

// Punctuation that reads badly before the ellipsis.
bool IsTrailing(QChar c)
{
    return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char(':');
}

}  // namespace

QString ElideAtWord(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString best;
    for (qsizetype end = 1; end < text.size(); ++end) {
        if (!IsBreak(text[end]) || IsBreak(text[end - 1]))
            continue;  // only the end of a word
        qsizetype cut = end;
        while (cut > 0 && IsTrailing(text[cut - 1]))
            --cut;
        const QString candidate = text.left(cut) + kEllipsis;
        if (cut == 0 || metrics.horizontalAdvance(candidate) > width)
            break;
        best = candidate;
    }
    if (!best.isEmpty())
        return best;
    // A first word wider than the room: cut between letters, measured as the
    // words are (Qt's own elision measures differently with some fonts).
    for (qsizetype cut = text.size() - 1; cut > 0; --cut) {
        if (text[cut - 1].isHighSurrogate())
            continue;
        const QString candidate = text.left(cut) + kEllipsis;
        if (metrics.horizontalAdvance(candidate) <= width)
            return candidate;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QRect ElidedLabel::textRect() const
{
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // As QLabel indents a framed label's text by half an "x".
    const int shift
        = indent() >= 0 ? indent() : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    // A bar of the classic height leaves less room than some fonts' lines:
    // the text may then use the frame's lines rather than lose its descent
    // (an underscore would read as a space).
    const int lineHeight = fontMetrics().height();
    if (area.height() < lineHeight) {
        const int room = std::min(lineHeight, height());
        area.setTop((height() - room) / 2);
        area.setHeight(room);
    }
    if (alignment() & Qt::AlignRight)
        area.setRight(area.right() - shift);
    else if (alignment() & Qt::AlignLeft || !(alignment() & Qt::AlignHCenter))
        area.setLeft(area.left() + shift);
    return area;
}

QString ElidedLabel::shownText() const { return ElideAtWord(text(), fontMetrics(), textRect().width()); }

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, textRect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

bool ElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

}  // namespace tavrimo
