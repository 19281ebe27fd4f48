/*
 * Keeps the frames in a vector and the picked frame as a 1-based number, with 0 for none. Add,
 * change and remove check the list's state first and return false instead of acting. Change and
 * remove reset the pick to 0, because the old number may now name another frame.
 */
#include "app/model/frame_list.h"

namespace tavrimo {

bool FrameList::add(AnimationFrame frame)
{
    if (isFull())
        return false;
    frames_.push_back(std::move(frame));
    return true;
}

bool FrameList::changeSelected(AnimationFrame frame)
{
    if (!hasSelectedFrame())
        return false;
    // The pick is 1-based, so frame 3 is at index 2.
    frames_[static_cast<std::size_t>(selectedFrame_ - 1)] = std::move(frame);
    selectedFrame_ = 0;
    return true;
}

bool FrameList::removeSelected()
{
    if (!hasSelectedFrame())
        return false;
    frames_.erase(frames_.begin() + (selectedFrame_ - 1));
    selectedFrame_ = 0;
    return true;
}

PickResult FrameList::pick(int number)
{
    // A number past the last frame is still stored as picked, so a second click on that empty line
    // also un-picks it.
    if (number == selectedFrame_) {
        selectedFrame_ = 0;
        return PickResult::Unpicked;
    }
    selectedFrame_ = number;
    return hasSelectedFrame() ? PickResult::Picked : PickResult::PickedNoLine;
}

void FrameList::clear()
{
    frames_.clear();
    selectedFrame_ = 0;
}

}  // namespace tavrimo
