/*
 * Tests FrameList: its limit of 100 frames, 1-based numbering, picking a line by click, editing
 * the picked frame, range checks and the one report each edit sends to its listener. Frames are
 * built from a number, so an equality check tells every frame apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "model/frame_list.h"

namespace tavrimo {
namespace {

// Frame n has the name "name" followed by n and the delay text n, so two frames are equal only
// when built from the same number.
AnimationFrame Frame(int n) { return {"name" + std::to_string(n), std::to_string(n)}; }

// Adds frames 1 to count in order. The results of add are ignored, so a count past 100 leaves the
// list full.
FrameList ListOf(int count)
{
    FrameList list;
    for (int i = 1; i <= count; ++i)
        list.add(Frame(i));
    return list;
}

// Ninety-nine frames leave one slot; frame 100 fills it, and frame 101 is refused without changing
// the count.
TEST(FrameList, holdsAHundredFramesAndRefusesTheNext)
{
    FrameList list = ListOf(99);
    EXPECT_TRUE(list.add(Frame(100)));
    EXPECT_FALSE(list.add(Frame(101)));
    EXPECT_EQ(list.frameCount(), 100);
    EXPECT_EQ(list.frame(100), Frame(100));
}

// A removal closes the gap, so the old frame 3 becomes frame 2. It also clears the pick, and 0
// means nothing is picked.
TEST(FrameList, removingFrameTwoOfFourRenumbersTheRest)
{
    FrameList list = ListOf(4);
    EXPECT_EQ(list.pick(2), PickResult::Picked);
    EXPECT_TRUE(list.removeSelected());
    EXPECT_EQ(list.frames(), (std::vector<AnimationFrame>{Frame(1), Frame(3), Frame(4)}));
    EXPECT_EQ(list.selectedFrame(), 0);
}

TEST(FrameList, changeReplacesThePickedFrameAndUnpicks)
{
    FrameList list = ListOf(3);
    list.pick(3);
    EXPECT_TRUE(list.changeSelected(Frame(9)));
    EXPECT_EQ(list.frame(3), Frame(9));
    EXPECT_EQ(list.selectedFrame(), 0);
    // Change clears the pick, so a second change and a removal both fail and the count stays 3.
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
    for (const Step& step :
         {Step{1, PickResult::Picked, 1}, Step{1, PickResult::Unpicked, 0}, Step{1, PickResult::Picked, 1},
          Step{2, PickResult::Picked, 2}, Step{5, PickResult::PickedNoLine, 5}}) {
        EXPECT_EQ(list.pick(step.line), step.result) << step.line;
        EXPECT_EQ(list.selectedFrame(), step.selected);
    }
    // The selection 5 has no frame, so nothing is removed. clear then empties the list and resets
    // the selection to 0.
    EXPECT_FALSE(list.removeSelected()) << "no frame on that line";
    list.clear();
    EXPECT_EQ(list.frameCount(), 0);
    EXPECT_EQ(list.selectedFrame(), 0);
}

// Every edit is reported once, after it is made, with the numbers it touched.
TEST(FrameList, reportsEachEditToItsListener)
{
    using Kind = FrameListChange::Kind;
    // An edit made on a fresh three-frame list, the reports it must send and the frames it must
    // leave.
    struct Case {
        const char* what;
        std::function<void(FrameList&)> edit;
        std::vector<FrameListChange> reported;
        std::vector<AnimationFrame> after;
    };
    // An edit that changes nothing, such as a move in place or a change with nothing picked, sends
    // no report. Assigning another list sends a single Reset, not a Cleared followed by Inserted.
    const Case cases[] = {
        {"add", [](FrameList& l) { l.add(Frame(4)); }, {{Kind::Inserted, 4}}, {Frame(1), Frame(2), Frame(3), Frame(4)}},
        {"insert first",
         [](FrameList& l) { l.insert(1, Frame(9)); },
         {{Kind::Inserted, 1}},
         {Frame(9), Frame(1), Frame(2), Frame(3)}},
        {"change the picked",
         [](FrameList& l) {
             l.pick(2);
             l.changeSelected(Frame(9));
         },
         {{Kind::Replaced, 2}},
         {Frame(1), Frame(9), Frame(3)}},
        {"remove the picked",
         [](FrameList& l) {
             l.pick(1);
             l.removeSelected();
         },
         {{Kind::Removed, 1}},
         {Frame(2), Frame(3)}},
        {"change with nothing picked",
         [](FrameList& l) { l.changeSelected(Frame(9)); },
         {},
         {Frame(1), Frame(2), Frame(3)}},
        {"move down", [](FrameList& l) { l.move(1, 3); }, {{Kind::Moved, 1, 3}}, {Frame(2), Frame(3), Frame(1)}},
        {"move up", [](FrameList& l) { l.move(3, 2); }, {{Kind::Moved, 3, 2}}, {Frame(1), Frame(3), Frame(2)}},
        {"move in place", [](FrameList& l) { l.move(2, 2); }, {}, {Frame(1), Frame(2), Frame(3)}},
        {"clear", [](FrameList& l) { l.clear(); }, {{Kind::Cleared}}, {}},
        {"assign another list", [](FrameList& l) { l = ListOf(1); }, {{Kind::Reset}}, {Frame(1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameList list = ListOf(3);
        std::vector<FrameListChange> reported;
        // The listener compares the frames inside the callback, which proves each report comes
        // only after the edit is made.
        list.setListener([&](const FrameListChange& change) {
            reported.push_back(change);
            EXPECT_EQ(list.frames(), c.after) << "reported after the edit";
        });
        c.edit(list);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(list.frames(), c.after);
    }
}

// A full list refuses both add and insert without a report.
TEST(FrameList, aFullListReportsNothingAndACopyHasNoListener)
{
    FrameList list = ListOf(100);
    int reports = 0;
    list.setListener([&](const FrameListChange&) { ++reports; });
    EXPECT_FALSE(list.add(Frame(101)));
    EXPECT_FALSE(list.insert(1, Frame(101)));
    EXPECT_EQ(reports, 0);
    // Clearing the copy leaves the original at 100 frames and the count of reports at 0, so the
    // copy holds its own frames and no listener.
    FrameList copy = list;
    copy.clear();
    EXPECT_EQ(reports, 0) << "the copy reports to no one";
    EXPECT_EQ(list.frameCount(), 100);
}

// insert takes 1 to count + 1, so 0 and 4 are out of range for two frames. replace, remove and
// move need an existing frame. The final check shows a throwing call leaves the frames as they
// were.
TEST(FrameList, numbersOutsideTheListThrow)
{
    FrameList list = ListOf(2);
    EXPECT_THROW(list.insert(4, Frame(9)), std::out_of_range);
    EXPECT_THROW(list.insert(0, Frame(9)), std::out_of_range);
    EXPECT_THROW(list.replace(3, Frame(9)), std::out_of_range);
    EXPECT_THROW(list.remove(0), std::out_of_range);
    EXPECT_THROW(list.move(1, 3), std::out_of_range);
    EXPECT_EQ(list.frames(), (std::vector<AnimationFrame>{Frame(1), Frame(2)}));
}

}  // namespace
}  // namespace tavrimo
