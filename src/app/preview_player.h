#pragma once
// PreviewPlayer plays a frame list in a rich-text box, each frame for its
// time, stepped by a timer its owner names and connects to a handler that
// calls tick(). The main window's preview and the Effects dialog's both play
// through it, in the editor's colours or the game's, at the editor's pace or
// the game's.

#include <optional>
#include <string>

#include "model/frame_list.h"
#include "model/preview.h"

class QTimer;

namespace tavrimo {

class RichTextBox;

class PreviewPlayer {
public:
    explicit PreviewPlayer(const FrameList& frames) : frames_(frames) {}

    // Where it plays; before any other call but the settings.
    void playIn(QTimer& timer, RichTextBox& box);

    // Shows the frame due and holds it for its time; with nothing to show
    // the timer stops until the list changes. A frame already on show is
    // not set again: one frame playing costs a tick, not a repaint.
    void tick();
    // From the first frame, at once, with an empty box until then.
    void restart();
    // After an edit of the list: the frame on show keeps its place.
    void follow(const FrameListChange& change);

    void setGamePace(std::optional<int> maxFps) { preview_.setGamePace(maxFps); }
    std::optional<int> gamePace() const { return preview_.gamePace(); }
    // The frame on show is drawn again the other way at once.
    void setGameColours(bool gameColours);
    bool gameColours() const { return gameColours_; }

    int previewPosition() const { return preview_.previewPosition(); }
    // The frame number on show (from 1); 0 for none.
    int frameOnShow() const { return preview_.frameOnShow(); }

private:
    void blank();

    const FrameList& frames_;
    Preview preview_;
    bool gameColours_ = false;
    std::string shownNameRtf_;  // what the box holds
    QTimer* timer_ = nullptr;
    RichTextBox* box_ = nullptr;
};

}  // namespace tavrimo
