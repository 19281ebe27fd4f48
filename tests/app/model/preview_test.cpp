/*
 * Checks Preview. Each tick shows the frame at its position in a FrameList, gives that frame's
 * delay as the interval, and moves on, wrapping to frame 1 after the last. While the position is
 * beyond the end of the list, a tick returns nothing and the position stays where it is. restart
 * sends it back to frame 1.
 */
#include <gtest/gtest.h>

#include "app/model/preview.h"

namespace tavrimo {
namespace {

// Only the delays matter to the preview, so every name is left empty.
FrameList WithDelays(std::initializer_list<const char*> delays)
{
    FrameList list;
    for (const char* delay : delays)
        list.add({"", delay});
    return list;
}

TEST(Preview, playsTheFramesInALoopEachForItsDelay)
{
    const FrameList list = WithDelays({"10", "25", "5"});
    Preview preview;
    std::vector<std::pair<int, int>> shown;
    for (int i = 0; i < 5; ++i) {
        const auto step = preview.tick(list);
        ASSERT_TRUE(step.has_value());
        shown.emplace_back(step->frameNumber, step->intervalMs);
    }
    // Delays 10, 25 and 5 give 100, 250 and 50 ms; the fourth tick wraps back to frame 1.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 100}, {2, 250}, {3, 50}, {1, 100}, {2, 250}}));
}

TEST(Preview, waitsWithNothingToShow)
{
    Preview preview;
    FrameList list;
    // With an empty list, a tick yields no step.
    EXPECT_FALSE(preview.tick(list).has_value());
    list.add({"", "10"});
    EXPECT_EQ(preview.tick(list)->frameNumber, 1);
    EXPECT_EQ(preview.tick(list)->frameNumber, 1) << "one frame shows again at every tick";
}

TEST(Preview, afterARemoveBeyondThePositionWaitsUntilFramesReachIt)
{
    // Two ticks show frames 1 and 2, which leaves the position at 3.
    FrameList list = WithDelays({"1", "1", "1"});
    Preview preview;
    preview.tick(list);
    preview.tick(list);  // position is now 3
    list.pick(3);
    list.removeSelected();
    list.pick(2);
    list.removeSelected();
    // One frame is left, below position 3, so the tick shows nothing.
    EXPECT_FALSE(preview.tick(list).has_value());
    list.add({"", "1"});
    // The empty tick has not moved the position, so two frames are still not enough.
    EXPECT_FALSE(preview.tick(list).has_value());
    list.add({"", "1"});
    // With a third frame present, the preview resumes at the very position it waited on.
    EXPECT_EQ(preview.tick(list)->frameNumber, 3);
    preview.restart();
    EXPECT_EQ(preview.tick(list)->frameNumber, 1);
}

}  // namespace
}  // namespace tavrimo
