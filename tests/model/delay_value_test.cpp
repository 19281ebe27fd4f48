/*
 * Tests the readers that turn a frame's delay text into numbers. DelayUnits gives the preview's
 * whole units and DelayNumber the plain value; GameWaitPasses reads the text as the game does,
 * GameDelayNote explains where the two readings differ, and PreviewIntervalMs turns units into
 * milliseconds. Each parameterised suite pairs an input text with its expected result and prints
 * the text when a check fails.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <optional>

#include "model/delay_value.h"
#include "model/preview.h"

namespace tavrimo {
namespace {

// One delay text and the whole number of units DelayUnits must give for it.
struct DelayCase {
    std::string_view text;
    std::int64_t units;
};

class DelayUnitsTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayUnitsTest, readsTheNumberTheTextBeginsWith)
{
    EXPECT_EQ(DelayUnits(GetParam().text), GetParam().units) << "'" << GetParam().text << "'";
}

// Halves go to the even neighbour: "7.5" gives 8, "6.5" gives 6, "-2.5" gives -2 and ".5" gives 0.
// Blanks inside the number are skipped, so "1 2" is 12 and "- 5" is -5. "&H" and "&O" read hex and
// octal up to the first digit out of range, so "&O19" is 1. E and D scale by powers of ten, so
// "1D3" is 1000. Text with no number gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, DelayUnitsTest,
                         ::testing::Values(DelayCase{"10", 10}, DelayCase{"7.5", 8}, DelayCase{"6.5", 6},
                                           DelayCase{"-2.5", -2}, DelayCase{" 12abc", 12}, DelayCase{"1 2", 12},
                                           DelayCase{"\t3", 3}, DelayCase{"-3", -3}, DelayCase{"+4", 4},
                                           DelayCase{"- 5", -5}, DelayCase{"--3", 0}, DelayCase{"&H10", 16},
                                           DelayCase{"&hff", 255}, DelayCase{"&O17", 15}, DelayCase{"&O19", 1},
                                           DelayCase{"&X1", 0}, DelayCase{"1E2", 100}, DelayCase{"1.5e1", 15},
                                           DelayCase{"2E", 2}, DelayCase{"1E-1", 0}, DelayCase{"1D3", 1000},
                                           DelayCase{".5", 0}, DelayCase{".51", 1}, DelayCase{"3.", 3},
                                           DelayCase{"abc", 0}, DelayCase{"", 0}, DelayCase{".", 0},
                                           DelayCase{"1,5", 1}, DelayCase{"99999999", 99999999}));

TEST(DelayNumber, ignoresTheLocale)
{
    // Passing nullptr only queries the current locale; the name is copied into a string because
    // later setlocale calls may overwrite the buffer it points to.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    // German and French locales write a comma as the decimal mark, so a reader that followed
    // LC_NUMERIC would stop at the dot and give 7. If neither locale exists, the check runs under
    // the original one.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_DOUBLE_EQ(DelayNumber("7.25"), 7.25);
    // Restores the locale even when the check fails, since EXPECT does not return, so later tests
    // read numbers as before.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The expected number of passes, or nullopt where builds of the game disagree.
struct WaitCase {
    std::string text;
    std::optional<int> passes;
};

class GameWaitPassesTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(GameWaitPassesTest, readsTheOneWordAsTheGameDoes)
{
    EXPECT_EQ(GameWaitPasses(GetParam().text), GetParam().passes) << "'" << GetParam().text << "'";
}

// "2147483647" is the largest int and is read whole; one more gives nullopt. "-2147483648" still
// counts as negative and gives one pass.
INSTANTIATE_TEST_SUITE_P(Cases, GameWaitPassesTest,
                         ::testing::Values(
                             // Whole numbers, read up to the first character that is no digit.
                             WaitCase{"10", 10}, WaitCase{"0", 0}, WaitCase{"+7", 7}, WaitCase{"7.5", 7},
                             WaitCase{"1E2", 1}, WaitCase{"&H10", 0}, WaitCase{"abc", 0}, WaitCase{"12abc", 12},
                             WaitCase{"2147483647", 2147483647},
                             // No word, more than one, or a negative number: one pass.
                             WaitCase{"", 1}, WaitCase{"   ", 1}, WaitCase{"-5", 1}, WaitCase{"-2147483648", 1},
                             WaitCase{"1 2", 1}, WaitCase{"5 x", 1},
                             // The console's reading of the line: separators, quotes, comments, ";".
                             WaitCase{"\t7 ", 7},
                             WaitCase{"\xE9"
                                      "7",
                                      7},
                             WaitCase{"7\xE9"
                                      "8",
                                      1},
                             WaitCase{"\"  8\"", 8}, WaitCase{"7//8 9", 7}, WaitCase{"7;wait 3", 7}, WaitCase{"//7", 1},
                             // Beyond an int: builds of the game disagree.
                             WaitCase{"99999999999", std::nullopt}, WaitCase{"2147483648", std::nullopt}));

// The note expected for a delay text: empty when the game and the preview agree.
struct DelayNoteCase {
    std::string_view text;
    std::string_view note;
};

class GameDelayNoteTest : public ::testing::TestWithParam<DelayNoteCase> {};

TEST_P(GameDelayNoteTest, givesBothFiguresWhenTheyDiffer)
{
    EXPECT_EQ(GameDelayNote(GetParam().text), GetParam().note) << "'" << GetParam().text << "'";
}

// "7.5": the game stops at the dot and waits 7 passes, while the preview rounds to 8 units. "0" is
// 0 passes for the game but 1 unit for the preview, the preview's floor. A single pass takes the
// singular "frame pass".
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDelayNoteTest,
    ::testing::Values(DelayNoteCase{"10", ""}, DelayNoteCase{"1", ""}, DelayNoteCase{"-3", ""},
                      DelayNoteCase{"1E2", "The game waits 1 frame pass here, the preview 100 units."},
                      DelayNoteCase{"7.5", "The game waits 7 frame passes here, the preview 8 units."},
                      DelayNoteCase{"0", "The game waits 0 frame passes here, the preview 1 unit."},
                      DelayNoteCase{"", ""},
                      DelayNoteCase{"99999999999",
                                    "The game reads a number this large differently from one "
                                    "version to another; the preview waits 214748364 units."}));

// A delay text and the timer interval the preview must use for it.
struct IntervalCase {
    std::string_view text;
    int intervalMs;
};

class PreviewIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

// One unit is 10 ms; nothing at or below 0 halts the preview and nothing overflows.
TEST_P(PreviewIntervalTest, isTenMillisecondsAUnit)
{
    EXPECT_EQ(PreviewIntervalMs(GetParam().text), GetParam().intervalMs) << GetParam().text;
}

// "7.5" rounds to 8 units, giving 80 ms. "0", "abc" and "-40" all give the one-unit floor of 10
// ms. "1E300" stops at the largest int, and "-1E300" at the floor.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewIntervalTest,
                         ::testing::Values(IntervalCase{"10", 100}, IntervalCase{"25", 250}, IntervalCase{"5", 50},
                                           IntervalCase{"7.5", 80}, IntervalCase{"0", 10}, IntervalCase{"abc", 10},
                                           IntervalCase{"-40", 10}, IntervalCase{"3276", 32760},
                                           IntervalCase{"3277", 32770}, IntervalCase{"1E300", 0x7FFFFFFF},
                                           IntervalCase{"-1E300", 10}));

}  // namespace
}  // namespace tavrimo
