/*
 * Stores frames in a vector and maps 1-based frame numbers onto it. add, changeSelected and
 * removeSelected are built on insert, replace and remove, which check the number, edit, and then
 * tell the listener. The pick is a plain number that insert, replace, remove and move leave
 * untouched, so it may name a line beyond the last frame.
 */
#include "model/frame_list.h"

#include <stdexcept>

namespace tavrimo {

// The self-assignment guard avoids a needless Reset report. listener_ is never copied.
FrameList& FrameList::operator=(const FrameList& other)
{
    if (this == &other)
        return *this;
    frames_ = other.frames_;
    selectedFrame_ = other.selectedFrame_;
    report({FrameListChange::Kind::Reset, 0, 0});
    return *this;
}

bool FrameList::add(AnimationFrame frame) { return insert(frameCount() + 1, std::move(frame)); }

bool FrameList::changeSelected(AnimationFrame frame)
{
    if (!hasSelectedFrame())
        return false;
    // The pick is cleared before replace, so the list has no pick by the time the listener is
    // told.
    const int number = selectedFrame_;
    selectedFrame_ = 0;
    replace(number, std::move(frame));
    return true;
}

bool FrameList::removeSelected()
{
    if (!hasSelectedFrame())
        return false;
    const int number = selectedFrame_;
    selectedFrame_ = 0;
    remove(number);
    return true;
}

bool FrameList::insert(int number, AnimationFrame frame)
{
    // The range check comes first, so a bad number throws even on a full list. frameCount()+1
    // appends.
    checkNumber(number, frameCount() + 1);
    if (isFull())
        return false;
    frames_.insert(frames_.begin() + (number - 1), std::move(frame));
    report({FrameListChange::Kind::Inserted, number, 0});
    return true;
}

void FrameList::replace(int number, AnimationFrame frame)
{
    checkNumber(number, frameCount());
    frames_[static_cast<std::size_t>(number - 1)] = std::move(frame);
    report({FrameListChange::Kind::Replaced, number, 0});
}

void FrameList::remove(int number)
{
    checkNumber(number, frameCount());
    frames_.erase(frames_.begin() + (number - 1));
    report({FrameListChange::Kind::Removed, number, 0});
}

void FrameList::move(int from, int to)
{
    checkNumber(from, frameCount());
    checkNumber(to, frameCount());
    if (from == to)
        return;
    // Erasing then inserting at to-1 lands the frame at number `to`: moving 2 to 4 among five
    // frames shifts frames 3 and 4 down one.
    AnimationFrame frame = std::move(frames_[static_cast<std::size_t>(from - 1)]);
    frames_.erase(frames_.begin() + (from - 1));
    frames_.insert(frames_.begin() + (to - 1), std::move(frame));
    report({FrameListChange::Kind::Moved, from, to});
}

PickResult FrameList::pick(int number)
{
    // Picking the picked number again toggles it off. Any other number, even 0 or one beyond the
    // last frame, is stored, and PickedNoLine tells the caller there is nothing to load.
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
    report({FrameListChange::Kind::Cleared, 0, 0});
}

void FrameList::checkNumber(int number, int last) const
{
    if (number < 1 || number > last)
        throw std::out_of_range("frame number " + std::to_string(number) + " outside 1 to " + std::to_string(last));
}

void FrameList::report(const FrameListChange& change) const
{
    if (listener_)
        listener_(change);
}

}  // namespace tavrimo
