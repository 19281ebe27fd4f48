// Undo and Redo of every change to the frame list, on a QUndoStack, and the
// changes that reorder it: Move Up, Move Down and Duplicate. Each change is
// made by its handler as before, then recorded with what takes it back and
// what makes it again; a step back or forth leaves no frame picked.

#include <QAction>
#include <QMessageBox>
#include <QUndoCommand>
#include <QUndoStack>

#include "app/frame_list_view.h"
#include "app/main_window.h"

namespace tavrimo {
namespace {

class FrameListStep final : public QUndoCommand {
public:
    FrameListStep(const QString& text, std::function<void()> undo, std::function<void()> redo,
                  std::function<void()> afterStep)
        : QUndoCommand(text), undo_(std::move(undo)), redo_(std::move(redo)), afterStep_(std::move(afterStep))
    {}

    void undo() override
    {
        undo_();
        afterStep_();
    }

    // The change was made before it was recorded: the push runs nothing.
    void redo() override
    {
        if (made_) {
            made_ = false;
            return;
        }
        redo_();
        afterStep_();
    }

private:
    std::function<void()> undo_;
    std::function<void()> redo_;
    std::function<void()> afterStep_;
    bool made_ = true;
};

}  // namespace

void frmMain::record(const QString& text, std::function<void()> undo, std::function<void()> redo)
{
    if (replaying_)
        return;  // Open records its whole replay as one change
    undoStack_->push(new FrameListStep(text, std::move(undo), std::move(redo), [this] { afterHistoryStep(); }));
}

void frmMain::afterHistoryStep()
{
    frames_.unpick();
    frameList_->unhighlight();
    enableFrameButtons(false);
}

// The edits the history is made of: the stored frames, then the lists that
// show them. The preview and the script's hint hear of each from the frame
// list; the edits of one step are shown together.
void frmMain::insertFrames(int number, const std::vector<AnimationFrame>& frames)
{
    if (frames.size() > static_cast<std::size_t>(FrameList::kCapacity - frameCount()))
        return;
    const EditsTogether together(*this);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int at = number + static_cast<int>(i);
        frames_.insert(at, frames[i]);
        frameList_->insert(at - 1, frames[i]);
    }
}

void frmMain::eraseFrames(int number, int count)
{
    const EditsTogether together(*this);
    for (int i = 0; i < count; ++i) {
        frames_.remove(number);
        frameList_->remove(number - 1);
    }
}

void frmMain::replaceFrame(int number, const AnimationFrame& frame)
{
    frames_.replace(number, frame);
    frameList_->replace(number - 1, frame);
}

void frmMain::moveFrame(int from, int to)
{
    const EditsTogether together(*this);
    frames_.move(from, to);
    frameList_->remove(from - 1);
    frameList_->insert(to - 1, frames_.frame(to));
}

void frmMain::assignFrames(const std::vector<AnimationFrame>& frames)
{
    const EditsTogether together(*this);
    FrameList replacement;
    for (const AnimationFrame& frame : frames)
        replacement.add(frame);
    frames_ = replacement;
    frameList_->clear();
    for (const AnimationFrame& frame : frames)
        frameList_->append(frame);
}

void frmMain::appendFrames(const QString& change, const std::vector<AnimationFrame>& frames)
{
    const int number = frameCount() + 1;
    insertFrames(number, frames);
    const int count = static_cast<int>(frames.size());
    record(
        change, [this, number, count] { eraseFrames(number, count); },
        [this, number, frames] { insertFrames(number, frames); });
}

void frmMain::mnuEditUndo_Click() { undoStack_->undo(); }
void frmMain::mnuEditRedo_Click() { undoStack_->redo(); }

void frmMain::mnuEditMoveUp_Click() { moveSelectedFrame(-1, QStringLiteral("Move Up")); }
void frmMain::mnuEditMoveDown_Click() { moveSelectedFrame(1, QStringLiteral("Move Down")); }

// The picked frame moves and stays picked, so the key can be pressed again.
void frmMain::moveSelectedFrame(int step, const QString& change)
{
    if (!frames_.hasSelectedFrame())
        return;
    const int from = frames_.selectedFrame();
    const int to = from + step;
    if (to < 1 || to > frameCount())
        return;
    moveFrame(from, to);
    frames_.select(to);
    frameList_->highlight(to - 1);
    record(
        change, [this, from, to] { moveFrame(to, from); }, [this, from, to] { moveFrame(from, to); });
}

// A copy of the picked frame goes after it and is picked in its place.
void frmMain::mnuEditDuplicate_Click()
{
    if (!frames_.hasSelectedFrame())
        return;
    if (frames_.isFull()) {
        tellListFull();
        return;
    }
    const int number = frames_.selectedFrame() + 1;
    const std::vector<AnimationFrame> copy{frames_.frame(number - 1)};
    insertFrames(number, copy);
    frames_.select(number);
    frameList_->highlight(number - 1);
    record(
        QStringLiteral("Duplicate"), [this, number] { eraseFrames(number, 1); },
        [this, number, copy] { insertFrames(number, copy); });
}

void frmMain::tellListFull()
{
    QMessageBox::information(this, windowTitle(),
                             tr("The frame list is full: an animation holds at most %1 frames.\n"
                                "Change or remove a frame to make room.")
                                 .arg(FrameList::kCapacity));
}

}  // namespace tavrimo
