// The frame list: Add, Change, Remove, picking and New. Each changes the
// stored frames and has the frame-list view show the change; the preview and
// the script's hint hear of the change from the frame list itself.

#include <QListWidget>
#include <QPushButton>

#include "app/frame_list_view.h"
#include "app/main_window.h"
#include "app/rich_text_box.h"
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
    if (!addFrame(editedFrame()))
        return false;
    rtName->setFocus();
    return true;
}

bool frmMain::addFrame(const AnimationFrame& frame)
{
    if (!frames_.add(frame))
        return false;
    frameList_->append(frame);
    const int number = frameCount();
    record(
        QStringLiteral("Add"), [this, number] { eraseFrames(number, 1); },
        [this, number, frame] { insertFrames(number, {frame}); });
    return true;
}

void frmMain::changeButton_Click()
{
    if (!frames_.hasSelectedFrame())
        return;
    const int number = frames_.selectedFrame();
    const AnimationFrame before = frames_.frame(number);
    const AnimationFrame frame = editedFrame();
    frames_.changeSelected(frame);
    frameList_->replace(number - 1, frame);
    record(
        QStringLiteral("Change"), [this, number, before] { replaceFrame(number, before); },
        [this, number, frame] { replaceFrame(number, frame); });
}

void frmMain::removeButton_Click()
{
    if (!frames_.hasSelectedFrame())
        return;
    const int number = frames_.selectedFrame();
    const AnimationFrame removed = frames_.frame(number);
    frames_.removeSelected();
    frameList_->remove(number - 1);
    record(
        QStringLiteral("Remove"), [this, number, removed] { insertFrames(number, {removed}); },
        [this, number] { eraseFrames(number, 1); });
}

void frmMain::rtList_Click()
{
    const int line = frameList_->lineAtCaret();
    if (line < 0)
        return;
    const int number = line + 1;
    const PickResult result = frames_.pick(number);
    if (result == PickResult::Unpicked) {
        enableFrameButtons(false);
        clearDelayHighlight();
        return;
    }
    enableFrameButtons(true);
    if (result != PickResult::Picked)
        return;
    frameList_->highlight(line);
    // The line goes into the name box with its colours, without its break.
    const ColouredText name = frameList_->selectedName();
    rtName->setColouredText(name, name.empty() ? kBlack : name.back().colour);
    rtDelay->SetText(ToQString(frames_.frame(number).delayText));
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
    frames_.unpick();
    frameList_->unhighlight();
    enableFrameButtons(false);
}

void frmMain::rtList_LostFocus() { clearDelayHighlight(); }

void frmMain::clearDelayHighlight() { frameList_->clearDelayHighlight(); }

void frmMain::mnuFileNew_Click()
{
    const std::vector<AnimationFrame> before = frames_.frames();
    frames_.clear();
    frameList_->clear();
    enableFrameButtons(false);
    rtName->setColouredText({}, kBlack);
    if (!before.empty())
        record(
            QStringLiteral("New"), [this, before] { assignFrames(before); }, [this] { assignFrames({}); });
}

void frmMain::frameListChanged(const FrameListChange& change)
{
    followFrameList(change);
    if (editsTogether_ > 0)
        scriptHintDue_ = true;
    else
        updateScriptHint();
}

frmMain::EditsTogether::EditsTogether(frmMain& window) : window_(window)
{
    ++window_.editsTogether_;
    window_.frameList_->beginBatch();
}

frmMain::EditsTogether::~EditsTogether()
{
    window_.frameList_->endBatch();
    if (--window_.editsTogether_ == 0 && window_.scriptHintDue_) {
        window_.scriptHintDue_ = false;
        window_.updateScriptHint();
    }
}

// The name box's whole content as a name document and the delay box's text.
AnimationFrame frmMain::editedFrame() const { return {rtName->TextRTF(), ToWindows1252(rtDelay->Text())}; }

void frmMain::enableFrameButtons(bool enabled)
{
    changeButton->setEnabled(enabled);
    removeButton->setEnabled(enabled);
}

}  // namespace tavrimo
