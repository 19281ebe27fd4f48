#pragma once
// The steps of a FrameDocument's history. Each redo() makes its edit and
// each undo() takes it back, through the document's own edits. The first
// redo leaves the pick the edit itself gives (Add keeps it, Change and Remove
// clear it, a moved or duplicated frame is picked); after a step back or
// forth no frame is picked.

#include <QUndoCommand>
#include <vector>

#include "model/frame_list.h"

namespace tavrimo {

class FrameDocument;

class FrameEdit : public QUndoCommand {
public:
    static constexpr int kKeepPick = -1;
    FrameEdit(FrameDocument& document, const QString& text, int pickAfter)
        : QUndoCommand(text), document_(document), pickAfter_(pickAfter)
    {}
    void redo() final;
    void undo() final;

protected:
    virtual void make() = 0;
    virtual void takeBack() = 0;
    // The document's own edits, for the steps below.
    void insertFrames(int number, const std::vector<AnimationFrame>& frames);
    void eraseFrames(int number, int count);
    void replaceFrame(int number, const AnimationFrame& frame);
    void moveFrame(int from, int to);
    void assign(const std::vector<AnimationFrame>& frames, const QString& file);
    FrameDocument& document_;

private:
    int pickAfter_;
    bool made_ = false;
};

class InsertFrames final : public FrameEdit {
public:
    InsertFrames(FrameDocument& document, const QString& text, int number, std::vector<AnimationFrame> frames,
                 int pickAfter = kKeepPick)
        : FrameEdit(document, text, pickAfter), number_(number), frames_(std::move(frames))
    {}

private:
    void make() override { insertFrames(number_, frames_); }
    void takeBack() override { eraseFrames(number_, static_cast<int>(frames_.size())); }
    int number_;
    std::vector<AnimationFrame> frames_;
};

class RemoveFrame final : public FrameEdit {
public:
    RemoveFrame(FrameDocument& document, int number, AnimationFrame removed)
        : FrameEdit(document, QStringLiteral("Remove"), 0), number_(number), removed_(std::move(removed))
    {}

private:
    void make() override { eraseFrames(number_, 1); }
    void takeBack() override { insertFrames(number_, {removed_}); }
    int number_;
    AnimationFrame removed_;
};

class ReplaceFrame final : public FrameEdit {
public:
    ReplaceFrame(FrameDocument& document, int number, AnimationFrame before, AnimationFrame after)
        : FrameEdit(document, QStringLiteral("Change"), 0), number_(number), before_(std::move(before)),
          after_(std::move(after))
    {}

private:
    void make() override { replaceFrame(number_, after_); }
    void takeBack() override { replaceFrame(number_, before_); }
    int number_;
    AnimationFrame before_;
    AnimationFrame after_;
};

class MoveFrame final : public FrameEdit {
public:
    MoveFrame(FrameDocument& document, const QString& text, int from, int to)
        : FrameEdit(document, text, to), from_(from), to_(to)
    {}

private:
    void make() override { moveFrame(from_, to_); }
    void takeBack() override { moveFrame(to_, from_); }
    int from_;
    int to_;
};

// The whole list and the file it belongs to (New, Open, a restore).
class ReplaceAll final : public FrameEdit {
public:
    ReplaceAll(FrameDocument& document, const QString& text, std::vector<AnimationFrame> before, QString fileBefore,
               std::vector<AnimationFrame> after, QString fileAfter)
        : FrameEdit(document, text, 0), before_(std::move(before)), fileBefore_(std::move(fileBefore)),
          after_(std::move(after)), fileAfter_(std::move(fileAfter))
    {}

private:
    void make() override { assign(after_, fileAfter_); }
    void takeBack() override { assign(before_, fileBefore_); }
    std::vector<AnimationFrame> before_;
    QString fileBefore_;
    std::vector<AnimationFrame> after_;
    QString fileAfter_;
};

}  // namespace tavrimo
