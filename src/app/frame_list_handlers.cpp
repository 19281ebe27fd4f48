// The frame list: Add, Change, Remove, picking and New keep the stored
// frames, the coloured lines of rtList and the items of delayList in step.

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/palette.h"

namespace tavrimo {

void frmMain::addButton_Click()
{
    if (!AddFrame())
        QMessageBox::information(this, windowTitle(),
                                 tr("The frame list is full: an animation holds at most %1 frames.\n"
                                    "Change or remove a frame to make room.")
                                     .arg(FrameList::kCapacity));
}

bool frmMain::AddFrame()
{
    if (frames_.isFull())
        return false;
    const std::string nameRtf = rtName->TextRTF();
    appendListLine(nameRtf);
    delayList->addItem(rtDelay->Text());
    clearDelayHighlight();
    frames_.add({nameRtf, ToWindows1252(rtDelay->Text())});
    frameNotes_ << FrameHintNote(nameRtf);
    rtName->setFocus();
    framesChanged();
    return true;
}

void frmMain::changeButton_Click()
{
    if (!frames_.hasSelectedFrame())
        return;
    const int line = frames_.selectedFrame() - 1;
    const std::string nameRtf = rtName->TextRTF();
    selectListLine(line);
    rtList->SetSelRTF(nameRtf);
    rtList->SetSelText(QStringLiteral("\n"));
    takeDelayItem(line);
    delayList->insertItem(line, rtDelay->Text());
    frameNotes_[line] = FrameHintNote(nameRtf);
    frames_.changeSelected({nameRtf, ToWindows1252(rtDelay->Text())});
    framesChanged();
}

void frmMain::removeButton_Click()
{
    if (!frames_.hasSelectedFrame())
        return;
    const int line = frames_.selectedFrame() - 1;
    selectListLine(line);
    rtList->SetSelText(QString());
    takeDelayItem(line);
    frameNotes_.removeAt(line);
    frames_.removeSelected();
    framesChanged();
}

void frmMain::rtList_Click()
{
    int position = rtList->SelStart();
    if (position == rtList->TextLength())
        --position;  // a click after the end counts as one on the last character
    if (position < 0)
        return;
    const int number = rtList->GetLineFromChar(position) + 1;
    const PickResult result = frames_.pick(number);
    if (result == PickResult::Unpicked) {
        enableFrameButtons(false);
        clearDelayHighlight();
        return;
    }
    enableFrameButtons(true);
    if (result != PickResult::Picked)
        return;
    selectListLine(number - 1);
    rtList->repaint();
    delayList->setCurrentRow(number - 1, QItemSelectionModel::ClearAndSelect);
    // The line goes into the name box with its colours, without its break.
    ColouredText name = rtList->SelColouredText();
    if (!name.empty() && name.back().byte == '\n')
        name.pop_back();
    rtName->setColouredText(name, name.empty() ? kBlack : name.back().colour);
    rtDelay->SetText(ToQString(frames_.frame(number).delayText));
}

void frmMain::rtList_DblClick()
{
    rtList->SetSelStart(0);
    rtList->SetSelLength(0);
    rtList->repaint();
    frames_.unpick();
    clearDelayHighlight();
    enableFrameButtons(false);
}

void frmMain::rtList_LostFocus()
{
    clearDelayHighlight();
}

void frmMain::clearDelayHighlight()
{
    if (!delayList->selectedItems().isEmpty() || delayList->currentRow() >= 0) {
        delayList->clearSelection();
        delayList->setCurrentRow(-1, QItemSelectionModel::Clear);
    }
}

void frmMain::mnuFileNew_Click()
{
    frames_.clear();
    frameNotes_.clear();
    rtList->clear();
    delayList->clear();
    enableFrameButtons(false);
    rtName->setColouredText({}, kBlack);
    rtShow->clear();
    shownNameRtf_.clear();
    preview_.restart();
    framesChanged();
}

void frmMain::appendListLine(const std::string& nameRtf)
{
    rtList->SetSelStart(rtList->TextLength());
    rtList->SetSelRTF(nameRtf);
    rtList->SetSelText(QStringLiteral("\n"));
}

// Selects a whole line of rtList, its line break included.
void frmMain::selectListLine(int line)
{
    const QTextBlock block = rtList->document()->findBlockByNumber(line);
    rtList->SetSelStart(block.position());
    rtList->SetSelLength(block.length());
}

// The highlight goes with the item; it does not move on to its neighbour.
void frmMain::takeDelayItem(int row)
{
    delete delayList->takeItem(row);
    delayList->clearSelection();
    delayList->setCurrentRow(-1, QItemSelectionModel::Clear);
}

void frmMain::enableFrameButtons(bool enabled)
{
    changeButton->setEnabled(enabled);
    removeButton->setEnabled(enabled);
}

}  // namespace tavrimo
