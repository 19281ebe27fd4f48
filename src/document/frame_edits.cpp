/*
 * Wraps every make() and takeBack() in editsStarting and editsFinished. made_ tells the redo that
 * a push runs apart from a later redo after an Undo.
 */
#include "document/frame_edits.h"

#include "document/frame_document.h"

namespace tavrimo {

void FrameEdit::redo()
{
    emit document_.editsStarting();
    make();
    // A replayed Redo clears the pick, as Undo does, and reports stepReplayed.
    if (made_) {
        document_.setPicked(0);
        emit document_.stepReplayed();
    } else if (pickAfter_ != kKeepPick) {
        document_.setPicked(pickAfter_);
    }
    made_ = true;
    emit document_.editsFinished();
}

void FrameEdit::undo()
{
    emit document_.editsStarting();
    takeBack();
    // After any Undo no frame is picked, whatever the step was.
    document_.setPicked(0);
    emit document_.stepReplayed();
    emit document_.editsFinished();
}

void FrameEdit::insertFrames(int number, const std::vector<AnimationFrame>& frames)
{
    document_.insertFrames(number, frames);
}
void FrameEdit::eraseFrames(int number, int count) { document_.eraseFrames(number, count); }
void FrameEdit::replaceFrame(int number, const AnimationFrame& frame) { document_.replaceFrame(number, frame); }
void FrameEdit::moveFrame(int from, int to) { document_.moveFrame(from, to); }
void FrameEdit::assign(const std::vector<AnimationFrame>& frames, const QString& file)
{
    document_.assign(frames, file);
}

}  // namespace tavrimo
