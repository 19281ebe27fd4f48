/*
 * Checks FrameList: a list of at most a hundred frames numbered from 1. A single picked line,
 * which a click toggles, is what Change and Remove act on, and both leave nothing picked
 * afterwards.
 */
#include <gtest/gtest.h>

#include "app/model/frame_list.h"

namespace tavrimo {
namespace {

// Gives each frame a distinct name and delay, so equality tells any two frames apart.
AnimationFrame Frame(int n) { return {"name" + std::to_string(n), std::to_string(n)}; }

FrameList ListOf(int count)
{
    FrameList list;
    for (int i = 1; i <= count; ++i)
        list.add(Frame(i));
    return list;
}

// The hundredth add succeeds and the hundred-and-first returns false, leaving the count at 100.
TEST(FrameList, holdsAHundredFramesAndRefusesTheNext)
{
    FrameList list = ListOf(99);
    EXPECT_TRUE(list.add(Frame(100)));
    EXPECT_FALSE(list.add(Frame(101)));
    EXPECT_EQ(list.frameCount(), 100);
    EXPECT_EQ(list.frame(100), Frame(100));
}

TEST(FrameList, removingFrameTwoOfFourRenumbersTheRest)
{
    FrameList list = ListOf(4);
    // Lines are numbered from 1, so picking 2 picks the second frame.
    EXPECT_EQ(list.pick(2), PickResult::Picked);
    EXPECT_TRUE(list.removeSelected());
    EXPECT_EQ(list.frames(), (std::vector<AnimationFrame>{Frame(1), Frame(3), Frame(4)}));
    // Removing a frame also clears the pick, so the selection reads 0.
    EXPECT_EQ(list.selectedFrame(), 0);
}

TEST(FrameList, changeReplacesThePickedFrameAndUnpicks)
{
    FrameList list = ListOf(3);
    list.pick(3);
    EXPECT_TRUE(list.changeSelected(Frame(9)));
    EXPECT_EQ(list.frame(3), Frame(9));
    EXPECT_EQ(list.selectedFrame(), 0);
    // The failed Change and Remove leave the count at 3.
    EXPECT_FALSE(list.changeSelected(Frame(8))) << "nothing picked after a Change";
    EXPECT_FALSE(list.removeSelected());
    EXPECT_EQ(list.frameCount(), 3);
}

TEST(FrameList, pickingFollowsClicks)
{
    FrameList list = ListOf(2);
    struct Step {
        int line;
        PickResult result;
        int selected;
    };
    // A second click on the picked line un-picks; a further one picks again;
    // a line without a frame is picked but holds nothing to load.
    for (const Step& step : {Step{1, PickResult::Picked, 1}, Step{1, PickResult::Unpicked, 0},
                             Step{1, PickResult::Picked, 1}, Step{2, PickResult::Picked, 2},
                             Step{5, PickResult::PickedNoLine, 5}}) {
        EXPECT_EQ(list.pick(step.line), step.result) << step.line;
        EXPECT_EQ(list.selectedFrame(), step.selected);
    }
    EXPECT_FALSE(list.removeSelected()) << "no frame on that line";
    list.clear();
    // clear empties the list and drops the pick.
    EXPECT_EQ(list.frameCount(), 0);
    EXPECT_EQ(list.selectedFrame(), 0);
}

}  // namespace
}  // namespace tavrimo
