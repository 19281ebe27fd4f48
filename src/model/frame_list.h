#pragma once
// The animation being edited: at most 100 frames, numbered from 1, and the
// frame the player has picked in the list (0 for none). The window keeps its
// two list controls in step with this.

#include <functional>
#include <string>
#include <vector>

namespace tavrimo {

struct AnimationFrame {
    std::string nameRtf;    // the name box's whole content as a name document
    std::string delayText;  // the delay box's text, unchecked
    friend bool operator==(const AnimationFrame&, const AnimationFrame&) = default;
};

enum class PickResult {
    Unpicked,      // the picked line was clicked again
    Picked,        // a frame is picked: load it into the editors
    PickedNoLine,  // a line that holds no frame: picked, but nothing to load
};

// One edit of the list, as those who follow the list (the preview) learn of
// it. Numbers are frame numbers, from 1.
struct FrameListChange {
    enum class Kind {
        Inserted,  // a frame now at `number`; those from there on moved up one
        Removed,   // the frame at `number` is gone; those after it moved down one
        Replaced,  // the frame at `number` holds another name or delay
        Moved,     // the frame at `number` is now at `to`; those between shifted
        Cleared,   // every frame is gone
        Reset,     // the whole list was replaced by another: any frame may differ
    };
    Kind kind;
    int number = 0;
    int to = 0;
    friend bool operator==(const FrameListChange&, const FrameListChange&) = default;
};

class FrameList {
public:
    static constexpr int kCapacity = 100;
    using Listener = std::function<void(const FrameListChange&)>;

    FrameList() = default;
    // A copy holds the frames and the pick, not the listener; a list that is
    // assigned keeps its own listener and reports a Reset.
    FrameList(const FrameList& other) : frames_(other.frames_), selectedFrame_(other.selectedFrame_) {}
    FrameList& operator=(const FrameList& other);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    int selectedFrame() const { return selectedFrame_; }
    bool isFull() const { return frameCount() >= kCapacity; }
    // 1-based.
    const AnimationFrame& frame(int number) const { return frames_.at(static_cast<std::size_t>(number - 1)); }
    const std::vector<AnimationFrame>& frames() const { return frames_; }
    // The picked frame, when it is one of the list's.
    bool hasSelectedFrame() const { return selectedFrame_ >= 1 && selectedFrame_ <= frameCount(); }

    // Told of every edit below, after it is made.
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // False, and nothing stored, when the list is full.
    bool add(AnimationFrame frame);
    // Both act on the picked frame and un-pick it; false when none is picked.
    bool changeSelected(AnimationFrame frame);
    bool removeSelected();

    // The edits every other one is made of; numbers out of range throw
    // std::out_of_range. The pick stays as it is.
    bool insert(int number, AnimationFrame frame);  // 1 to frameCount() + 1; false when full
    void replace(int number, AnimationFrame frame);
    void remove(int number);
    void move(int from, int to);

    // A click on the line that holds frame `number`.
    PickResult pick(int number);
    void unpick() { selectedFrame_ = 0; }
    void clear();

    // Picks frame `number` (0: none) without the toggling of a click.
    void select(int number) { selectedFrame_ = number; }

private:
    void checkNumber(int number, int last) const;
    void report(const FrameListChange& change) const;

    std::vector<AnimationFrame> frames_;
    int selectedFrame_ = 0;
    Listener listener_;
};

}  // namespace tavrimo
