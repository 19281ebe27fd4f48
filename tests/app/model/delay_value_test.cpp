/*
 * Checks how a delay's text becomes a number. DelayUnits reads the number at the start of the text
 * and rounds halves to even, so 7.5 gives 8 and 6.5 gives 6. It skips blanks, even between digits,
 * accepts &H and &O prefixes and E or D exponents, and gives 0 when no number starts the text.
 * DelayNumber reads a point as the decimal mark whatever the locale. PreviewIntervalMs turns units
 * into milliseconds at ten a unit, with a floor and a ceiling.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "app/model/delay_value.h"
#include "app/model/preview.h"

namespace tavrimo {
namespace {

struct DelayCase {
    std::string_view text;
    // The whole number DelayUnits must return after rounding.
    std::int64_t units;
};

class DelayUnitsTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(DelayUnitsTest, readsTheNumberTheTextBeginsWith)
{
    // The text is printed between quotes, so a leading blank or tab can be seen in a failure.
    EXPECT_EQ(DelayUnits(GetParam().text), GetParam().units) << "'" << GetParam().text << "'";
}

// Reading stops at the first character that cannot continue the number: "&O19" stops at 9 and
// gives 1, "1,5" stops at the comma and gives 1, and "--3" gives 0. ".5" rounds to the even 0, but
// ".51" is above the half and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayUnitsTest,
    ::testing::Values(DelayCase{"10", 10}, DelayCase{"7.5", 8}, DelayCase{"6.5", 6}, DelayCase{"-2.5", -2},
                      DelayCase{" 12abc", 12}, DelayCase{"1 2", 12}, DelayCase{"\t3", 3}, DelayCase{"-3", -3},
                      DelayCase{"+4", 4}, DelayCase{"- 5", -5}, DelayCase{"--3", 0}, DelayCase{"&H10", 16},
                      DelayCase{"&hff", 255}, DelayCase{"&O17", 15}, DelayCase{"&O19", 1}, DelayCase{"&X1", 0},
                      DelayCase{"1E2", 100}, DelayCase{"1.5e1", 15}, DelayCase{"2E", 2}, DelayCase{"1E-1", 0},
                      DelayCase{"1D3", 1000}, DelayCase{".5", 0}, DelayCase{".51", 1}, DelayCase{"3.", 3},
                      DelayCase{"abc", 0}, DelayCase{"", 0}, DelayCase{".", 0}, DelayCase{"1,5", 1},
                      DelayCase{"99999999", 99999999}));

TEST(DelayNumber, ignoresTheLocale)
{
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale can return null, and the pointer it returns may be overwritten by the next call,
    // so its text is copied. "C" is used when there is none.
    const std::string saved = before ? before : "C";
    // Both locales use a comma as the decimal mark. If neither is installed, the check still runs
    // under the current locale.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_DOUBLE_EQ(DelayNumber("7.25"), 7.25);
    // Restores the saved locale so that later tests parse under the locale they started with.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

struct IntervalCase {
    std::string_view text;
    int intervalMs;
};

class PreviewIntervalTest : public ::testing::TestWithParam<IntervalCase> {};

// One unit is 10 ms; nothing at or below 0 halts the preview and nothing overflows.
TEST_P(PreviewIntervalTest, isTenMillisecondsAUnit)
{
    // The text is streamed with the failure so the failing row can be identified.
    EXPECT_EQ(PreviewIntervalMs(GetParam().text), GetParam().intervalMs) << GetParam().text;
}

// "7.5" rounds to 8 units, which is 80 ms. "0", "abc" and "-40" all give the 10 ms floor. "3277"
// gives 32770, so there is no 16-bit limit, and "1E300" is clamped to the largest int.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewIntervalTest,
                         ::testing::Values(IntervalCase{"10", 100}, IntervalCase{"25", 250}, IntervalCase{"5", 50},
                                           IntervalCase{"7.5", 80}, IntervalCase{"0", 10}, IntervalCase{"abc", 10},
                                           IntervalCase{"-40", 10}, IntervalCase{"3276", 32760},
                                           IntervalCase{"3277", 32770}, IntervalCase{"1E300", 0x7FFFFFFF},
                                           IntervalCase{"-1E300", 10}));

}  // namespace
}  // namespace tavrimo
