#pragma once
// The animation being edited: at most 100 frames, numbered from 1, and the
// frame the player has picked in the list (0 for none). The window keeps its
// two list controls in step with this.

#include <string>
#include <vector>

namespace tavrimo {

struct AnimationFrame {
    std::string nameRtf;    // the name box's whole content as a name document
    std::string delayText;  // the delay box's text, unchecked
    friend bool operator==(const AnimationFrame&, const AnimationFrame&) = default;
};

enum class PickResult {
    Unpicked,     // the picked line was clicked again
    Picked,       // a frame is picked: load it into the editors
    PickedNoLine, // a line that holds no frame: picked, but nothing to load
};

class FrameList {
public:
    static constexpr int kCapacity = 100;

    int frameCount() const { return static_cast<int>(frames_.size()); }
    int selectedFrame() const { return selectedFrame_; }
    bool isFull() const { return frameCount() >= kCapacity; }
    // 1-based.
    const AnimationFrame& frame(int number) const { return frames_.at(static_cast<std::size_t>(number - 1)); }
    const std::vector<AnimationFrame>& frames() const { return frames_; }
    // The picked frame, when it is one of the list's.
    bool hasSelectedFrame() const { return selectedFrame_ >= 1 && selectedFrame_ <= frameCount(); }

    // False, and nothing stored, when the list is full.
    bool add(AnimationFrame frame);
    // Both act on the picked frame and un-pick it; false when none is picked.
    bool changeSelected(AnimationFrame frame);
    bool removeSelected();

    // A click on the line that holds frame `number`.
    PickResult pick(int number);
    void unpick() { selectedFrame_ = 0; }
    void clear();

private:
    std::vector<AnimationFrame> frames_;
    int selectedFrame_ = 0;
};

}  // namespace tavrimo
