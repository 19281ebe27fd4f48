/*
 * Checks that SplitLines breaks text at CRLF, LF or a lone CR and returns each line without its
 * end.
 */
#include <gtest/gtest.h>

#include "script/text_lines.h"

namespace tavrimo {
namespace {

struct SplitCase {
    std::string_view text;
    std::vector<std::string_view> lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, splitsAtEveryKindOfLineEnd) { EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines); }

// A final line end adds no empty line, and "\r\r\n" is read as a lone CR and then a CRLF. The NUL
// case passes an explicit length so that the NUL byte stays inside the line.
INSTANTIATE_TEST_SUITE_P(Cases, SplitLinesTest,
                         ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}},
                                           SplitCase{"a\r\nb\r\n", {"a", "b"}}, SplitCase{"a\nb", {"a", "b"}},
                                           SplitCase{"a\rb\r", {"a", "b"}}, SplitCase{"a\n\nb\n", {"a", "", "b"}},
                                           SplitCase{"a\r\r\nb", {"a", "", "b"}}, SplitCase{"\r\n", {""}},
                                           SplitCase{std::string_view("n\0ul\n", 5), {std::string_view("n\0ul", 4)}}));

}  // namespace
}  // namespace tavrimo
