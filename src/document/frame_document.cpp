/*
 * Keeps the frame list, its file name and a QUndoStack together. Each public edit first checks
 * that it can be done, then pushes a FrameEdit. The push runs the edit's redo(), which calls back
 * into the private insertFrames, eraseFrames, replaceFrame, moveFrame or assign. The FrameList's
 * listener reports every change as framesChanged, and the stack's clean state becomes
 * modifiedChanged. Picking and the file name are set directly, outside the history. Frames are
 * numbered from 1, and 0 means no frame.
 */
#include "document/frame_document.h"

#include <QUndoStack>

#include "document/frame_edits.h"

namespace tavrimo {

// The stack is a child of this object, so Qt deletes it with the document.
FrameDocument::FrameDocument(QObject* parent) : QObject(parent), history_(new QUndoStack(this))
{
    history_->setObjectName(QStringLiteral("undoStack"));
    // Every change to the list is forwarded, whether an edit, Undo or Redo made it.
    frames_.setListener([this](const FrameListChange& change) { emit framesChanged(change); });
    // Clean means saved, so the flag is inverted: a clean stack gives modifiedChanged(false).
    connect(history_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

FrameDocument::~FrameDocument()
{
    // The stack's commands hold references to this document: they go first.
    frames_.setListener({});
    // Blocked, so clearing the stack cannot reach the modifiedChanged lambda of a document being
    // torn down.
    history_->blockSignals(true);
    history_->clear();
}

bool FrameDocument::isModified() const { return !history_->isClean(); }

bool FrameDocument::add(const AnimationFrame& frame)
{
    if (isFull())
        return false;
    // Goes at the end: with 3 frames the new one is number 4, and the pick is kept.
    history_->push(new InsertFrames(*this, QStringLiteral("Add"), frameCount() + 1, {frame}));
    return true;
}

bool FrameDocument::changePicked(const AnimationFrame& frame)
{
    const int number = pickedFrame();
    if (number == 0)
        return false;
    // The frame as it is now is stored in the step, so Undo can put it back.
    history_->push(new ReplaceFrame(*this, number, frames_.frame(number), frame));
    return true;
}

bool FrameDocument::removePicked()
{
    const int number = pickedFrame();
    if (number == 0)
        return false;
    history_->push(new RemoveFrame(*this, number, frames_.frame(number)));
    return true;
}

bool FrameDocument::movePicked(int step)
{
    const int from = pickedFrame();
    const int to = from + step;
    // For example, with 5 frames: picked 5 and step 1 gives 6, which is refused; picked 1 and step
    // -1 gives 0, which is refused too.
    if (from == 0 || to < 1 || to > frameCount())
        return false;
    history_->push(new MoveFrame(*this, step < 0 ? QStringLiteral("Move Up") : QStringLiteral("Move Down"), from, to));
    return true;
}

bool FrameDocument::duplicatePicked()
{
    const int number = pickedFrame();
    if (number == 0 || isFull())
        return false;
    // The copy goes right after the original and is picked: with frame 2 picked, the copy becomes
    // frame 3.
    history_->push(
        new InsertFrames(*this, QStringLiteral("Duplicate"), number + 1, {frames_.frame(number)}, number + 1));
    return true;
}

bool FrameDocument::append(const QString& change, const std::vector<AnimationFrame>& frames)
{
    // All or nothing: with room for 3 frames, 4 frames are refused and none is added.
    if (frames.empty() || frames.size() > static_cast<std::size_t>(room()))
        return false;
    history_->push(new InsertFrames(*this, change, frameCount() + 1, frames));
    return true;
}

void FrameDocument::clearFrames()
{
    // An empty list pushes no step and only drops the pick, so New on an empty list does not mark
    // the document modified.
    if (frameCount() == 0) {
        setPicked(0);
        return;
    }
    // The current file is both the before and the after value, so only the frames change.
    history_->push(new ReplaceAll(*this, QStringLiteral("New"), frames_.frames(), currentFile_, {}, currentFile_));
}

void FrameDocument::replaceAll(const QString& change, const std::vector<AnimationFrame>& frames, const QString& file)
{
    // Opening what is already there pushes no step, so the history and the modified flag stay as
    // they are.
    if (frames == frames_.frames() && file == currentFile_) {
        setPicked(0);
        return;
    }
    history_->push(new ReplaceAll(*this, change, frames_.frames(), currentFile_, frames, file));
}

PickResult FrameDocument::pick(int number)
{
    const PickResult result = frames_.pick(number);
    // Emitted after every pick, even one that leaves the picked frame as it was. setPicked emits
    // only on a real change.
    emit pickedFrameChanged(frames_.selectedFrame());
    return result;
}

void FrameDocument::unpick() { setPicked(0); }

void FrameDocument::setCurrentFile(const QString& file) { setFile(file); }

// The history's current position becomes the saved one; undoing or redoing past it makes the
// document modified again.
void FrameDocument::markSaved() { history_->setClean(); }

void FrameDocument::insertFrames(int number, const std::vector<AnimationFrame>& frames)
{
    // Inserted in order at number, number + 1, and so on, so the frames keep their order in the
    // list.
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames_.insert(number + static_cast<int>(i), frames[i]);
}

void FrameDocument::eraseFrames(int number, int count)
{
    // Each removal moves later frames down one place, so the same number is removed each time.
    // Number 3 with count 2 removes the old frames 3 and 4.
    for (int i = 0; i < count; ++i)
        frames_.remove(number);
}

void FrameDocument::replaceFrame(int number, const AnimationFrame& frame) { frames_.replace(number, frame); }

void FrameDocument::moveFrame(int from, int to) { frames_.move(from, to); }

void FrameDocument::assign(const std::vector<AnimationFrame>& frames, const QString& file)
{
    // The new list is built on its own first, so the document's list is replaced in one
    // assignment.
    FrameList replacement;
    for (const AnimationFrame& frame : frames)
        replacement.add(frame);
    frames_ = replacement;  // reported as one Reset
    setFile(file);
}

void FrameDocument::setPicked(int number)
{
    // An unchanged pick sends no signal.
    if (frames_.selectedFrame() == number)
        return;
    frames_.select(number);
    emit pickedFrameChanged(number);
}

void FrameDocument::setFile(const QString& file)
{
    // An unchanged file name sends no signal.
    if (file == currentFile_)
        return;
    currentFile_ = file;
    emit currentFileChanged(file);
}

}  // namespace tavrimo
