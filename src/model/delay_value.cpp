/*
 * Reads a delay text as a number in two ways. DelayNumber follows the scripting's number syntax
 * over a Cursor that hides every blank, and DelayUnits rounds and saturates that number to a
 * 64-bit count. GameWaitPasses instead builds the line the game would run and reads its second
 * word with the console's own splitting and integer reading, so the two readings can be compared.
 */
#include "model/delay_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "colour/ascii.h"
#include "colour/game_console.h"

namespace tavrimo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Walks the text one significant (non-blank) character at a time.
class Cursor {
public:
    // Skipping at construction and after each Next keeps the cursor on a significant character or
    // at the end, so blanks inside a number are ignored: "1 2" reads as "12".
    explicit Cursor(std::string_view text) : text_(text) { Skip(); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    // Looks one significant character past the current one without moving, so DelayNumber can see
    // the letter after '&' before consuming anything.
    char PeekAfter() const
    {
        std::size_t next = pos_ + 1;
        while (next < text_.size() && IsBlank(text_[next]))
            ++next;
        return next < text_.size() ? text_[next] : '\0';
    }
    void Next()
    {
        ++pos_;
        Skip();
    }

private:
    void Skip()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
};

using ascii::IsDigit;

// Accumulates digits below `radix` until the first character that is not one, including Peek's
// '\0' at the end: "&H1F" gives 1×16+15 = 31, and an octal 8 or 9 ends the number. Working in
// double means a long run of digits loses precision instead of wrapping.
double RadixNumber(Cursor& cursor, int radix)
{
    double value = 0;
    for (;; cursor.Next()) {
        const char c = cursor.Peek();
        int digit = -1;
        if (IsDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix)
            return value;
        value = value * radix + digit;
    }
}

}  // namespace

double DelayNumber(std::string_view delayText)
{
    Cursor cursor(delayText);
    // '&' followed by anything but H or O is worth 0, as is a lone '&'.
    if (cursor.Peek() == '&') {
        const char kind = cursor.PeekAfter();
        if (kind == 'h' || kind == 'H' || kind == 'o' || kind == 'O') {
            cursor.Next();
            cursor.Next();
            return RadixNumber(cursor, (kind == 'h' || kind == 'H') ? 16 : 8);
        }
        return 0;
    }
    // Collect the significant characters of a decimal number, then convert
    // them with from_chars, which ignores the locale.
    std::string number;
    if (cursor.Peek() == '-' || cursor.Peek() == '+') {
        if (cursor.Peek() == '-')
            number += '-';  // from_chars takes no '+'
        cursor.Next();
    }
    bool digits = false;
    while (IsDigit(cursor.Peek())) {
        number += cursor.Peek();
        digits = true;
        cursor.Next();
    }
    if (cursor.Peek() == '.') {
        number += '.';
        cursor.Next();
        while (IsDigit(cursor.Peek())) {
            number += cursor.Peek();
            digits = true;
            cursor.Next();
        }
    }
    // A sign or point with no digit, such as "-." or ".", is worth 0.
    if (!digits)
        return 0;
    const char e = cursor.Peek();
    // D is accepted as an exponent letter and rewritten as 'e' for from_chars. An exponent letter
    // without digits is dropped, so "5e" reads 5.
    if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
        std::string exponent = "e";
        cursor.Next();
        if (cursor.Peek() == '-' || cursor.Peek() == '+') {
            exponent += cursor.Peek();
            cursor.Next();
        }
        bool exponentDigits = false;
        while (IsDigit(cursor.Peek())) {
            // Keeping at most eight exponent characters bounds the string while still pushing a
            // huge exponent out of double's range, where the branch below turns it into 0 or
            // infinity.
            if (exponent.size() < 8)
                exponent += cursor.Peek();
            exponentDigits = true;
            cursor.Next();
        }
        if (exponentDigits)
            number += exponent;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // from_chars leaves value unchanged when out of range, so the sign and an "e-" exponent decide
    // the result: "1e-999" gives 0, and "-1e999" gives minus infinity.
    if (error == std::errc::result_out_of_range) {
        const bool tiny = number.find("e-") != std::string::npos;
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value;
}

std::int64_t DelayUnits(std::string_view delayText)
{
    // "2.5" gives 2 and "3.5" gives 4.
    const double value = std::nearbyint(DelayNumber(delayText));  // default rounding: half to even
    constexpr double kLimit = 9.0e18;
    // Negated comparisons send infinities, and NaN, to a limit. 9e18 lies below the int64 maximum
    // (about 9.22e18), so the casts stay defined.
    if (!(value < kLimit))
        return static_cast<std::int64_t>(kLimit);
    if (!(value > -kLimit))
        return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(value);
}

std::optional<int> GameWaitPasses(std::string_view delayText)
{
    // The command lies within the line's first kLongestCommand bytes.
    delayText = delayText.substr(0, std::min(delayText.find('\0'), console::kLongestCommand));
    // Splitting the full command line with the console's own routines makes the word count match
    // what the game sees. Anything other than "wait" plus exactly one word waits 1.
    const std::string line = "wait " + std::string(delayText) + "\r\n";
    const console::Words words = console::SplitWords(console::SplitCommands(line, 1).commands.front());
    if (words.words.size() != 2)
        return 1;
    int passes = 0;
    // A word ReadInt rejects yields nullopt, and a negative count is treated as 1.
    if (!console::ReadInt(words.words[1].text, passes))
        return std::nullopt;
    return passes < 0 ? 1 : passes;
}

}  // namespace tavrimo
