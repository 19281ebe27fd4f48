#include "app/frame_list_view.h"

#include <QListWidget>
#include <QTextBlock>
#include <QTextDocument>

#include "app/game_hints.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"

namespace tavrimo {

FrameListView::FrameListView(RichTextBox* names, QListWidget* delays) : names_(names), delays_(delays)
{
    showNotes();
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
        notes_ << FrameHintNote(frame);
    }
    names_->SetSelStart(names_->TextLength());
    names_->SetSelRTFLines(names);
    delays_->addItems(delays);
    pending_.clear();
    clearDelayHighlight();
    showNotes();
}

void FrameListView::replace(int line, const AnimationFrame& frame)
{
    showPending();
    selectLine(line);
    names_->SetSelRTFLines({frame.nameRtf});
    takeDelay(line);
    delays_->insertItem(line, ToQString(frame.delayText));
    notes_[line] = FrameHintNote(frame);
    showNotes();
}

void FrameListView::remove(int line)
{
    showPending();
    selectLine(line);
    names_->SetSelText(QString());
    takeDelay(line);
    notes_.removeAt(line);
    showNotes();
}

void FrameListView::clear()
{
    pending_.clear();
    names_->clear();
    delays_->clear();
    notes_.clear();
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

void FrameListView::showNotes()
{
    names_->setLineNotes(notes_);
}

}  // namespace tavrimo
