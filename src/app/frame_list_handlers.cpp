// The frame list: Add, Change, Remove, picking and New. Each asks the
// document for the edit; the lists, the preview and the hints follow it.

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "app/frame_list_view.h"
#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/messages.h"
#include "base/qt_text.h"
#include "colour/palette.h"

namespace tavrimo {

void frmMain::addButton_Click()
{
    if (!AddFrame())
        tellListFull();
}

bool frmMain::AddFrame()
{
    if (!document_->add(editedFrame()))
        return false;
    rtName->setFocus();
    return true;
}

void frmMain::changeButton_Click() { document_->changePicked(editedFrame()); }

void frmMain::removeButton_Click() { document_->removePicked(); }

void frmMain::rtList_Click()
{
    const int line = frameList_->lineAtCaret();
    if (line < 0)
        return;
    const int number = line + 1;
    const PickResult result = document_->pick(number);
    enableFrameButtons(result != PickResult::Unpicked);
    if (result != PickResult::Picked)
        return;
    // The line goes into the name box with its colours, without its break.
    const ColouredText name = frameList_->selectedName();
    rtName->setColouredText(name, name.empty() ? kBlack : name.back().colour);
    rtDelay->SetText(ToQString(frames().frame(number).delayText));
}

void frmMain::delayList_Click()
{
    const int row = delayList->currentRow();
    if (row < 0)
        return;
    frameList_->caretToLine(row);
    rtList_Click();
}

void frmMain::rtList_DblClick()
{
    document_->unpick();
    frameList_->unhighlight();
    enableFrameButtons(false);
}

void frmMain::rtList_LostFocus() { clearDelayHighlight(); }

void frmMain::clearDelayHighlight() { frameList_->clearDelayHighlight(); }

void frmMain::mnuFileNew_Click()
{
    document_->clearFrames();
    enableFrameButtons(false);
    rtName->setColouredText({}, kBlack);
}

void frmMain::appendFrames(const QString& change, const std::vector<AnimationFrame>& frames)
{
    if (!frames.empty() && !document_->append(change, frames))
        tellListFull();
}

// The name box's whole content as a name document and the delay box's text.
AnimationFrame frmMain::editedFrame() const { return {rtName->TextRTF(), ToWindows1252(rtDelay->Text())}; }

void frmMain::enableFrameButtons(bool enabled)
{
    changeButton->setEnabled(enabled);
    removeButton->setEnabled(enabled);
}

void frmMain::tellListFull()
{
    QMessageBox::information(this, windowTitle(), MessageText(Msg::ListFull).arg(FrameList::kCapacity));
}

}  // namespace tavrimo
