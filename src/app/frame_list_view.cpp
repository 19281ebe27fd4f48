#include "app/frame_list_view.h"

#include <QAbstractTextDocumentLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "app/game_hints.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "colour/colours_in_words.h"
#include "colour/name_document.h"

namespace tavrimo {

FrameListView::FrameListView(RichTextBox* names, QListWidget* delays) : names_(names), delays_(delays)
{
    showNotes();
    delays_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    delays_->setUniformItemSizes(true);
    // The names' scroll bar moves both lists; one in the narrow delay list
    // would leave "1…" of a delay of 100. The wheel still scrolls it.
    delays_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QScrollBar* nameBar = names_->verticalScrollBar();
    const QScrollBar* delayBar = delays_->verticalScrollBar();
    scrollLinks_ = {
        QObject::connect(nameBar, &QScrollBar::valueChanged, names_, [this] { namesScrolled(); }),
        QObject::connect(delayBar, &QScrollBar::valueChanged, delays_, [this] { delaysScrolled(); }),
        // A change of either range (lines added or removed) can move one list alone.
        QObject::connect(nameBar, &QScrollBar::rangeChanged, names_, [this] { namesScrolled(); }),
        QObject::connect(delayBar, &QScrollBar::rangeChanged, delays_, [this] { namesScrolled(); }),
    };
}

FrameListView::~FrameListView()
{
    for (const QMetaObject::Connection& link : scrollLinks_)
        QObject::disconnect(link);
}

// Each item as high as a line of the names, so that a page shows as many of
// either; the lines' own heights still decide where each item goes.
void FrameListView::sizeItems(int first, int count)
{
    const QTextBlock block = names_->document()->firstBlock();
    const int height
        = static_cast<int>(std::lround(names_->document()->documentLayout()->blockBoundingRect(block).height()));
    if (height <= 0)
        return;
    for (int row = first; row < first + count; ++row)
        delays_->item(row)->setSizeHint(QSize(1, height));
}

// While the view changes both lists they do not follow each other; then the
// delays are laid out at once and follow the names where they went.
FrameListView::Edit::Edit(FrameListView& view) : view_(view) { ++view_.editing_; }

FrameListView::Edit::~Edit()
{
    if (--view_.editing_ == 0) {
        view_.delays_->doItemsLayout();
        view_.namesScrolled();
    }
}

// The delays follow the names line for line: the item of the line at the
// top, as far into it as the line is. Where the names go further than the
// delays can (the empty line after the last frame), the names come back.
void FrameListView::namesScrolled()
{
    if (scrolling_ || editing_ > 0 || delays_->count() == 0)
        return;
    scrolling_ = true;
    QScrollBar* nameBar = names_->verticalScrollBar();
    QScrollBar* delayBar = delays_->verticalScrollBar();
    const QAbstractTextDocumentLayout* layout = names_->document()->documentLayout();
    const int top = nameBar->value();
    const int position = layout->hitTest(QPointF(0, top), Qt::FuzzyHit);
    const QTextBlock block = names_->document()->findBlock(std::max(position, 0));
    const QRectF lineRect = layout->blockBoundingRect(block);
    const int row = std::min(block.blockNumber(), delays_->count());
    const double into = lineRect.height() > 0 ? (top - lineRect.top()) / lineRect.height() : 0.0;
    const int itemHeight = delays_->sizeHintForRow(0);
    const int wanted = static_cast<int>(std::lround((row + std::clamp(into, 0.0, 1.0)) * itemHeight));
    delayBar->setValue(wanted);
    scrolling_ = false;
    if (delayBar->value() < wanted)
        delaysScrolled();
}

void FrameListView::delaysScrolled()
{
    if (scrolling_ || editing_ > 0 || delays_->count() == 0)
        return;
    scrolling_ = true;
    const int itemHeight = std::max(1, delays_->sizeHintForRow(0));
    const int value = delays_->verticalScrollBar()->value();
    const QTextBlock block = names_->document()->findBlockByNumber(value / itemHeight);
    if (block.isValid()) {
        const QRectF lineRect = names_->document()->documentLayout()->blockBoundingRect(block);
        const double into = static_cast<double>(value % itemHeight) / itemHeight;
        names_->verticalScrollBar()->setValue(static_cast<int>(std::lround(lineRect.top() + into * lineRect.height())));
    }
    scrolling_ = false;
}

void FrameListView::append(const AnimationFrame& frame)
{
    pending_.push_back(frame);
    if (batches_ == 0)
        showPending();
}

void FrameListView::endBatch()
{
    if (--batches_ == 0)
        showPending();
}

void FrameListView::showPending()
{
    if (pending_.empty())
        return;
    std::vector<std::string_view> names;
    QStringList delays;
    for (const AnimationFrame& frame : pending_) {
        names.push_back(frame.nameRtf);
        delays << ToQString(frame.delayText);
        lines_ << TextsOf(frame);
    }
    const Edit edit(*this);
    names_->SetSelStart(names_->TextLength());
    names_->SetSelRTFLines(names);
    const int first = delays_->count();
    delays_->addItems(delays);
    sizeItems(first, static_cast<int>(delays.size()));
    pending_.clear();
    clearDelayHighlight();
    showNotes();
}

void FrameListView::insert(int line, const AnimationFrame& frame)
{
    showPending();
    if (line >= delays_->count()) {
        append(frame);
        return;
    }
    const Edit edit(*this);
    names_->SetSelStart(names_->document()->findBlockByNumber(line).position());
    names_->SetSelRTFLines({frame.nameRtf});
    delays_->insertItem(line, ToQString(frame.delayText));
    sizeItems(line, 1);
    clearDelayHighlight();
    lines_.insert(line, TextsOf(frame));
    showNotes();
}

void FrameListView::replace(int line, const AnimationFrame& frame)
{
    showPending();
    const Edit edit(*this);
    selectLine(line);
    names_->SetSelRTFLines({frame.nameRtf});
    takeDelay(line);
    delays_->insertItem(line, ToQString(frame.delayText));
    sizeItems(line, 1);
    lines_[line] = TextsOf(frame);
    showNotes();
}

void FrameListView::remove(int line)
{
    showPending();
    const Edit edit(*this);
    selectLine(line);
    names_->SetSelText(QString());
    takeDelay(line);
    lines_.removeAt(line);
    showNotes();
}

void FrameListView::clear()
{
    const Edit edit(*this);
    pending_.clear();
    names_->clear();
    delays_->clear();
    lines_.clear();
    showNotes();
}

void FrameListView::highlight(int line)
{
    showPending();
    selectLine(line);
    names_->repaint();
    delays_->setCurrentRow(line, QItemSelectionModel::ClearAndSelect);
}

ColouredText FrameListView::selectedName() const
{
    ColouredText name = names_->SelColouredText();
    if (!name.empty() && name.back().byte == '\n')
        name.pop_back();
    return name;
}

void FrameListView::unhighlight()
{
    showPending();
    names_->SetSelStart(0);
    names_->SetSelLength(0);
    names_->repaint();
    clearDelayHighlight();
}

void FrameListView::clearDelayHighlight()
{
    showPending();
    if (!delays_->selectedItems().isEmpty() || delays_->currentRow() >= 0) {
        delays_->clearSelection();
        delays_->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
}

void FrameListView::caretToLine(int line)
{
    showPending();
    names_->SetSelStart(names_->document()->findBlockByNumber(line).position());
}

int FrameListView::lineAtCaret() const
{
    int position = names_->SelStart();
    if (position == names_->TextLength())
        --position;  // a click after the end counts as one on the last character
    if (position < 0)
        return -1;
    return names_->GetLineFromChar(position);
}

// Selects a whole line of rtList, its line break included.
void FrameListView::selectLine(int line)
{
    const QTextBlock block = names_->document()->findBlockByNumber(line);
    names_->SetSelStart(block.position());
    names_->SetSelLength(block.length());
}

// The highlight goes with the item; it does not move on to its neighbour.
void FrameListView::takeDelay(int line)
{
    delete delays_->takeItem(line);
    delays_->clearSelection();
    delays_->setCurrentRow(-1, QItemSelectionModel::Clear);
}

FrameListView::LineTexts FrameListView::TextsOf(const AnimationFrame& frame)
{
    LineTexts texts;
    texts.note = FrameHintNote(frame);
    texts.words = ToQString(ColoursInWords(ReadNameDocument(frame.nameRtf).text));
    // "^1Red^7White, delay 25. The game ...": the note's lines as sentences.
    texts.spoken = QStringLiteral("%1, delay %2")
                       .arg(ToQString(CodedNameFromRtf(frame.nameRtf).codedName), ToQString(frame.delayText));
    if (!texts.note.isEmpty())
        texts.spoken += QStringLiteral(". ") + QString(texts.note).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texts;
}

void FrameListView::showNotes()
{
    QStringList notes, words, spoken;
    for (const LineTexts& line : lines_) {
        notes << line.note;
        words << line.words;
        spoken << line.spoken;
    }
    names_->setLineNotes(notes);
    names_->setLineTexts(words, spoken);
}

}  // namespace tavrimo
