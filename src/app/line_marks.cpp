/*
 * Draws a warning mark in the gutter beside each line that has a note, and shows that note as a
 * tooltip when a mark is hovered. The gutter is a child of the box. setNotes stores one note per
 * line and repaints only when the notes differ. lineRect turns a line's text block into a
 * rectangle in gutter coordinates, and both painting and tooltip lookup use it. The box's scroll
 * bar triggers a repaint, so the marks follow the text as it scrolls.
 */
#include "app/line_marks.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolTip>

namespace tavrimo {

LineMarks::LineMarks(QTextEdit* box) : QWidget(box), box_(box)
{
    setObjectName(QStringLiteral("lineMarks"));
    // lineRect depends on the scroll value, so every scroll must redraw the marks.
    connect(box->verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

void LineMarks::setNotes(const QStringList& notesByLine)
{
    if (notes_ == notesByLine)
        return;
    notes_ = notesByLine;
    update();
}

QRect LineMarks::lineRect(int line) const
{
    const QTextBlock block = box_->document()->findBlockByNumber(line);
    // A line past the last block gets an empty rectangle, which holds no point and meets nothing,
    // so it is never drawn or hovered.
    if (!block.isValid())
        return {};
    const QRectF rect = box_->document()->documentLayout()->blockBoundingRect(block);
    // Document coordinates less the scroll offset give the gutter's y: a line at 120 scrolled by
    // 100 sits at 20.
    const int top = static_cast<int>(rect.top()) - box_->verticalScrollBar()->value();
    return {0, top, width(), static_cast<int>(rect.height())};
}

int LineMarks::lineAt(int y) const
{
    for (int line = 0; line < notes_.size(); ++line)
        if (!notes_[line].isEmpty() && lineRect(line).contains(QPoint(1, y)))
            return line;
    return -1;
}

void LineMarks::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), box_->palette().color(QPalette::Base));  // the gutter is part of the box
    painter.setRenderHint(QPainter::Antialiasing);
    for (int line = 0; line < notes_.size(); ++line) {
        if (notes_[line].isEmpty())
            continue;
        const QRect rect = lineRect(line);
        // Lines scrolled out of sight are skipped.
        if (!rect.intersects(this->rect()))
            continue;
        // An amber warning triangle with a dark "!".
        const QPointF centre(rect.center().x() + 0.5, rect.center().y() + 0.5);
        QPainterPath triangle;
        triangle.moveTo(centre.x(), centre.y() - 5);
        triangle.lineTo(centre.x() + 5, centre.y() + 4);
        triangle.lineTo(centre.x() - 5, centre.y() + 4);
        triangle.closeSubpath();
        painter.fillPath(triangle, QColor(255, 176, 0));
        painter.setPen(QColor(60, 40, 0));
        painter.drawPath(triangle);
        painter.drawLine(QPointF(centre.x(), centre.y() - 2), QPointF(centre.x(), centre.y() + 1));
        painter.drawPoint(QPointF(centre.x(), centre.y() + 3));
    }
}

bool LineMarks::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int line = lineAt(help->pos().y());
        if (line >= 0)
            QToolTip::showText(help->globalPos(), notes_[line], this);
        else
            QToolTip::hideText();
        // The tooltip event is consumed either way, and an old tip is hidden when no mark is under
        // the pointer.
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tavrimo
