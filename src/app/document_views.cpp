// What follows the document: the frame list's two controls, the preview, the
// script's hint, the Change and Remove buttons and the game's pace. Each hears
// of a change once, from the document, whatever made it.

#include <QTimer>

#include "app/frame_list_view.h"
#include "app/main_window.h"
#include "app/rich_text_box.h"

namespace tavrimo {

void frmMain::followDocument()
{
    connect(document_, &FrameDocument::editsStarting, this, [this] { frameList_->beginBatch(); });
    connect(document_, &FrameDocument::editsFinished, this, &frmMain::editsFinished);
    connect(document_, &FrameDocument::framesChanged, this, [this](const FrameListChange& change) {
        showFrameListChange(change);
        followFrameList(change);
        scriptHintDue_ = true;
        statusNote_.clear();
    });
    connect(document_, &FrameDocument::pickedFrameChanged, this, &frmMain::showPickedFrame);
    connect(document_, &FrameDocument::stepReplayed, this, [this] {
        frameList_->unhighlight();
        enableFrameButtons(false);
    });
    connect(document_, &FrameDocument::currentFileChanged, this, &frmMain::currentFileChanged);
    connect(document_, &FrameDocument::currentFileChanged, this, &frmMain::keepKeyWithFile);
    connect(document_, &FrameDocument::modifiedChanged, this, &frmMain::keepUnsavedFramesSoon);
}

// An edit outside a step (none today) is shown at once, as a step's last.
void frmMain::showFrameListChange(const FrameListChange& change)
{
    const FrameList& frames = document_->frames();
    using Kind = FrameListChange::Kind;
    switch (change.kind) {
    case Kind::Inserted:
        if (change.number == frames.frameCount())
            frameList_->append(frames.frame(change.number));
        else
            frameList_->insert(change.number - 1, frames.frame(change.number));
        break;
    case Kind::Removed:
        frameList_->remove(change.number - 1);
        break;
    case Kind::Replaced:
        frameList_->replace(change.number - 1, frames.frame(change.number));
        break;
    case Kind::Moved:
        frameList_->remove(change.number - 1);
        frameList_->insert(change.to - 1, frames.frame(change.to));
        break;
    case Kind::Cleared:
        frameList_->clear();
        break;
    case Kind::Reset:
        frameList_->clear();
        for (const AnimationFrame& frame : frames.frames())
            frameList_->append(frame);
        break;
    }
}

void frmMain::showPickedFrame(int number)
{
    if (number == 0)
        frameList_->clearDelayHighlight();
    else if (number <= frameCount())
        frameList_->highlight(number - 1);
}

// The lists show the step's edits together; the script's hint is made once.
// Typing before the change is no longer the boxes' to undo: from here on
// Ctrl+Z in them reaches the frame list until something is typed again.
void frmMain::editsFinished()
{
    frameList_->endBatch();
    rtName->document()->clearUndoRedoStacks();
    rtDelay->document()->clearUndoRedoStacks();
    if (scriptHintDue_) {
        scriptHintDue_ = false;
        updateScriptHint();
    }
    keepUnsavedFramesSoon();
}

}  // namespace tavrimo
