#pragma once
// The animation being edited as one document: the frame list with its picked
// frame, the file it belongs to and the history of its edits. Every edit is a
// command on the history whose redo() makes it, so pushing it is the edit and
// Undo and Redo replay exactly what was done. Views follow the signals, which
// report each change once, whatever made it (a button, a menu, Undo, Open).

#include <QObject>
#include <QString>
#include <vector>

#include "model/frame_list.h"

class QUndoStack;

namespace tavrimo {

class FrameDocument : public QObject {
    Q_OBJECT

public:
    explicit FrameDocument(QObject* parent = nullptr);
    ~FrameDocument() override;

    const FrameList& frames() const { return frames_; }
    int frameCount() const { return frames_.frameCount(); }
    int room() const { return FrameList::kCapacity - frameCount(); }
    bool isFull() const { return frames_.isFull(); }
    int pickedFrame() const { return frames_.hasSelectedFrame() ? frames_.selectedFrame() : 0; }
    const QString& currentFile() const { return currentFile_; }
    QUndoStack* history() const { return history_; }
    // Edited since the frames were last opened, saved or restored as saved.
    bool isModified() const;

    // Each is one step of the history, named as its menu item; false, and no
    // step, when it cannot be done (a full list, no frame picked, no room).
    bool add(const AnimationFrame& frame);
    bool changePicked(const AnimationFrame& frame);
    bool removePicked();
    bool movePicked(int step);  // -1 up, 1 down; the frame stays picked
    bool duplicatePicked();     // the copy goes after it and is picked
    bool append(const QString& change, const std::vector<AnimationFrame>& frames);
    void clearFrames();  // New: the file stays
    // The whole list and the file at once (Open, a restore): undoing it gives
    // back the frames and the file they belonged to.
    void replaceAll(const QString& change, const std::vector<AnimationFrame>& frames, const QString& file);

    // Picking is no edit: it is not in the history.
    PickResult pick(int number);  // a click on frame `number`'s line
    void unpick();
    // Save As names another file without touching the frames.
    void setCurrentFile(const QString& file);
    // The frames as they stand are in the current file.
    void markSaved();

signals:
    // Before the first and after the last change of one step: views may show
    // the changes between together.
    void editsStarting();
    void editsFinished();
    void framesChanged(const FrameListChange& change);
    // Undo, or Redo of an undone step: the pick is gone with it.
    void stepReplayed();
    void pickedFrameChanged(int number);  // 0: none
    void currentFileChanged(const QString& file);
    void modifiedChanged(bool modified);

private:
    friend class FrameEdit;
    void insertFrames(int number, const std::vector<AnimationFrame>& frames);
    void eraseFrames(int number, int count);
    void replaceFrame(int number, const AnimationFrame& frame);
    void moveFrame(int from, int to);
    void assign(const std::vector<AnimationFrame>& frames, const QString& file);
    void setPicked(int number);
    void setFile(const QString& file);

    FrameList frames_;
    QString currentFile_;
    QUndoStack* history_ = nullptr;
};

}  // namespace tavrimo
