#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "model/delay_value.h"
#include "model/preview.h"
#include "test_support.h"

namespace tavrimo {
namespace {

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
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{1, 100}, {2, 250}, {3, 50}, {1, 100}, {2, 250}}));
}

TEST(Preview, waitsWithNothingToShow)
{
    Preview preview;
    FrameList list;
    EXPECT_FALSE(preview.tick(list).has_value());
    list.add({"", "10"});
    EXPECT_EQ(preview.tick(list)->frameNumber, 1);
    EXPECT_EQ(preview.tick(list)->frameNumber, 1) << "one frame shows again at every tick";
}

// The preview follows each edit of the list at once: the frame on show keeps
// running unless it went or changed; the frame after it comes next.
struct FollowCase {
    const char* what;
    const char* names;  // the list before, one letter a frame
    int ticks;          // before the edit: the last one shows the frame on show
    std::function<void(FrameList&)> edit;
    Preview::Follow follow;  // what the last report asked
    const char* next;        // the frames shown by the ticks after
};

AnimationFrame Named(char name) { return {std::string(1, name), "1"}; }

void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.what; }

class PreviewFollows : public testing::TestWithParam<FollowCase> {};

TEST_P(PreviewFollows, theEditsOfTheList)
{
    const FollowCase& c = GetParam();
    FrameList list;
    for (const char* name = c.names; *name; ++name)
        list.add(Named(*name));
    Preview preview;
    for (int i = 0; i < c.ticks; ++i)
        ASSERT_TRUE(preview.tick(list).has_value());
    std::optional<Preview::Follow> follow;
    list.setListener([&](const FrameListChange& change) { follow = preview.follow(change, list.frameCount()); });
    c.edit(list);
    ASSERT_TRUE(follow.has_value());
    EXPECT_EQ(*follow, c.follow);
    std::string next;
    for (std::size_t i = 0; i < std::string_view(c.next).size(); ++i) {
        const auto step = preview.tick(list);
        next += step ? list.frame(step->frameNumber).nameRtf : "-";
    }
    EXPECT_EQ(next, c.next);
}

using Follow = Preview::Follow;
INSTANTIATE_TEST_SUITE_P(
    Edits, PreviewFollows,
    testing::Values(FollowCase{"first frame into an empty list shows at once", "", 0,
                               [](FrameList& l) { l.add(Named('A')); }, Follow::ShowNow, "AA"},
                    FollowCase{"add while playing keeps the frame on show", "AB", 1,
                               [](FrameList& l) { l.add(Named('C')); }, Follow::Keep, "BCA"},
                    FollowCase{"add after the last frame on show comes next", "AB", 2,
                               [](FrameList& l) { l.add(Named('C')); }, Follow::Keep, "CA"},
                    FollowCase{"insert before the frame on show", "AB", 1,
                               [](FrameList& l) { l.insert(1, Named('X')); }, Follow::Keep, "BXA"},
                    FollowCase{"remove the frame on show: its successor at once", "ABC", 2,
                               [](FrameList& l) { l.remove(2); }, Follow::ShowNow, "CA"},
                    FollowCase{"remove the last frame while on show: the first at once", "ABC", 3,
                               [](FrameList& l) { l.remove(3); }, Follow::ShowNow, "AB"},
                    FollowCase{"remove a frame before the one on show", "ABC", 2, [](FrameList& l) { l.remove(1); },
                               Follow::Keep, "CB"},
                    FollowCase{"remove beyond the position: the loop goes on", "ABC", 2,
                               [](FrameList& l) { l.remove(3); }, Follow::Keep, "AB"},
                    FollowCase{"remove the only frame: blank", "A", 1, [](FrameList& l) { l.remove(1); }, Follow::Blank,
                               "--"},
                    FollowCase{"change the frame on show: at once", "AB", 1,
                               [](FrameList& l) { l.replace(1, Named('Z')); }, Follow::ShowNow, "ZB"},
                    FollowCase{"change another frame: in its turn", "AB", 1,
                               [](FrameList& l) { l.replace(2, Named('Z')); }, Follow::Keep, "ZA"},
                    FollowCase{"move the frame on show: its new neighbour next", "ABC", 1,
                               [](FrameList& l) { l.move(1, 3); }, Follow::Keep, "BCA"},
                    FollowCase{"move another frame before the one on show", "ABC", 2,
                               [](FrameList& l) { l.move(3, 1); }, Follow::Keep, "CAB"},
                    FollowCase{"new empties it", "AB", 1, [](FrameList& l) { l.clear(); }, Follow::Blank, "-"},
                    FollowCase{"new, then a first frame at once", "AB", 1,
                               [](FrameList& l) {
                                   l.clear();
                                   l.add(Named('X'));
                               },
                               Follow::ShowNow, "XX"},
                    FollowCase{"another list assigned: its first frame at once", "AB", 2,
                               [](FrameList& l) {
                                   FrameList other;
                                   other.add(Named('X'));
                                   other.add(Named('Y'));
                                   l = other;
                               },
                               Follow::ShowNow, "XY"},
                    FollowCase{"two edits before the tick: the successor stays due", "ABC", 1,
                               [](FrameList& l) {
                                   l.remove(1);
                                   l.insert(1, Named('X'));
                               },
                               Follow::ShowNow, "BCX"}));

// Two passes a frame; a frame of 1000 / com_maxfps whole milliseconds.
TEST(GamePace, stepsAsTheGameWaits)
{
    const struct {
        const char* delay;
        int maxFps;
        int intervalMs;
    } cases[] = {
        {"10", 85, 55},  // 10 passes of 5.5 ms: a frame is 11 ms at 85
        {"1", 85, 6},    // half milliseconds round up
        {"2", 85, 11},
        {"10", 125, 40},
        {"10", 60, 80},
        {"10", 76, 65},
        {"7.5", 85, 39},  // the game reads 7, not the preview's 8
        {"1E2", 85, 6},   // and 1, not 100
        {"0", 85, 6},     // no pass: shown for one
        {"abc", 85, 6},   // the game reads 0
        {"10", 0, 5},     // unlimited: a millisecond a frame
        {"10", -3, 5},
        {"10", 2000, 5},
        {"10", 2147483647, 5},  // com_maxfps beyond an int: no frame cap either
        {"10", 1000, 5},
        {"10", 999, 5},
        {"10", 1, 5000},
        {"2147483647", 1, kLongestPreviewIntervalMs},
        {"99999999999", 85, kLongestPreviewIntervalMs},  // read otherwise by builds: the preview's units
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameIntervalMs(c.delay, c.maxFps), c.intervalMs) << c.delay << " at " << c.maxFps;
}

// What the server held of each name, ms by ms, as the preview plays them at
// the game's pace; names it never holds are left out.
struct HeldNames {
    std::vector<int> ms;
    int neverSent = 0;
};

HeldNames HeldAtGamePace(const FrameList& list, int maxFps)
{
    HeldNames held;
    for (std::int64_t frames : GameFramesHeld(list)) {
        if (frames == 0)
            ++held.neverSent;
        else
            held.ms.push_back(static_cast<int>(frames) * GameFrameMs(maxFps));
    }
    return held;
}

// game-pace.tsv: eight frames of one delay at one com_maxfps, as the server
// received them from the game's own code.
TEST(GamePace, whatTheServerReceived)
{
    std::istringstream in(test::Fixture("game-pace.tsv"));
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::istringstream fields(line);
        std::string delay, heldText;
        int maxFps = 0;
        int neverSent = 0;
        fields >> delay >> maxFps >> heldText >> neverSent;
        std::vector<int> expected;
        std::istringstream numbers(heldText);
        for (std::string ms; std::getline(numbers, ms, ',');)
            expected.push_back(std::stoi(ms));

        FrameList list;
        for (int i = 0; i < 8; ++i)
            list.add({"", delay});
        const HeldNames held = HeldAtGamePace(list, maxFps);
        EXPECT_EQ(held.ms, expected) << line;
        EXPECT_EQ(held.neverSent, neverSent) << line;

        // The preview shows exactly those, for those lengths.
        Preview preview;
        preview.setGamePace(maxFps);
        std::vector<int> shown;
        for (std::size_t i = 0; i < expected.size(); ++i)
            shown.push_back(preview.tick(list)->intervalMs);
        EXPECT_EQ(shown, expected) << line;
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

// The other ways the game reads a delay: 0 passes ("0", a text, a number
// after a word), 1 pass (a negative number, nothing, two words).
TEST(GamePace, delaysOfLessThanAFrame)
{
    const struct {
        std::vector<const char*> delays;
        std::vector<std::int64_t> held;
    } cases[] = {
        {{"0", "0", "2"}, {0, 0, 1}},
        {{"abc", "2", "x1"}, {0, 1, 0}},
        {{"-5", "-5", "-5", "-5"}, {0, 1, 0, 1}},
        {{"", "", "2"}, {0, 1, 1}},
        {{"1 2", "1 2", "1 2"}, {0, 1, 0}},
        {{"1", "2", "1", "2"}, {0, 1, 1, 1}},  // the phase carries on
        {{"3", "1", "4"}, {1, 1, 2}},
        {{"0", "0", "0"}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        FrameList list;
        for (const char* delay : c.delays)
            list.add({"", delay});
        EXPECT_EQ(GameFramesHeld(list), c.held) << c.delays.front();
        for (const char* delay : c.delays)
            EXPECT_EQ(GameMaySkip(delay), GameWaitPasses(delay).value_or(2) < 2) << delay;
    }
}

TEST(GamePace, skipsTheNamesNeverSentAndKeepsTheLastWhenNoneIs)
{
    FrameList list = WithDelays({"1", "1", "4", "0"});
    Preview preview;
    preview.setGamePace(100);
    // Frame 1 goes before a frame ends, frame 2 is held 1 frame, 3 for 2;
    // frame 4 is replaced at once by the next round's first.
    std::vector<std::pair<int, int>> shown;
    for (int i = 0; i < 4; ++i) {
        const auto step = preview.tick(list);
        shown.emplace_back(step->frameNumber, step->intervalMs);
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 10}, {3, 20}, {2, 10}, {3, 20}}));

    const FrameList none = WithDelays({"0", "0"});
    Preview still;
    still.setGamePace(85);
    EXPECT_EQ(still.tick(none)->frameNumber, 2);
    EXPECT_EQ(still.tick(none)->intervalMs, kLongestPreviewIntervalMs);
}

TEST(GamePace, switchesThePreviewsStepping)
{
    const FrameList list = WithDelays({"10", "25"});
    Preview preview;
    preview.setGamePace(125);
    EXPECT_EQ(preview.tick(list)->intervalMs, 40);
    EXPECT_EQ(preview.tick(list)->intervalMs, 96);  // 25 passes from an odd one: 12 frames of 8 ms
    preview.setGamePace(std::nullopt);
    EXPECT_EQ(preview.tick(list)->intervalMs, 100);
    EXPECT_EQ(preview.tick(list)->intervalMs, 250);
}

}  // namespace
}  // namespace tavrimo
