#include "colour/game_console.h"

#include <array>
#include <climits>

#include "colour/ascii.h"

namespace tavrimo::console {

namespace {

// The scan that looks for the end of a command: the parity of the double
// quotes seen since the command began, and the comment it is in.
enum class Comment : unsigned char { None, Line, Block };

struct ScanState {
    bool oddQuotes = false;
    Comment comment = Comment::None;
    int index() const { return (oddQuotes ? 3 : 0) + static_cast<int>(comment); }
    static ScanState FromIndex(int index) { return {index >= 3, static_cast<Comment>(index % 3)}; }
};
inline constexpr int kScanStates = 6;

// One byte of the scan: true when the command ends at `at` (for "*/", the
// "*" is the command's last byte and `at` moves onto the "/").
bool ScanByte(std::string_view text, std::size_t& at, ScanState& state)
{
    const char c = text[at];
    if (c == '"')
        state.oddQuotes = !state.oddQuotes;
    if (!state.oddQuotes) {
        if (at + 1 < text.size()) {
            const char next = text[at + 1];
            if (state.comment != Comment::Block && c == '/' && next == '/') {
                state.comment = Comment::Line;
            } else if (state.comment != Comment::Line && c == '/' && next == '*') {
                state.comment = Comment::Block;
            } else if (state.comment == Comment::Block && c == '*' && next == '/') {
                state.comment = Comment::None;
                ++at;
                return true;
            }
        }
        if (state.comment == Comment::None && c == ';')
            return true;
    }
    if (state.comment != Comment::Block && (c == '\n' || c == '\r')) {
        state.comment = Comment::None;
        return true;
    }
    return false;
}

// How a scan that runs on from a byte ends: at a command's end (after which
// no comment is open), or at the end of the text inside some comment.
enum class Outcome : unsigned char { Ends, OpenNone, OpenLine, OpenBlock };

Outcome OpenAt(Comment comment) { return static_cast<Outcome>(1 + static_cast<int>(comment)); }

// The comment a command cut at kLongestCommand bytes hands on to the next
// one is where the game's scan of the cut command stopped, however far past
// the cut. Scanning on from every cut would take time quadratic in a long
// line; instead the outcome from each state is worked out once, backwards
// over the text, and kept every kStride bytes.
class ScanOutcomes {
public:
    explicit ScanOutcomes(std::string_view text) : text_(text) {}

    Outcome From(std::size_t at, ScanState state)
    {
        if (kept_.empty())
            Compute();
        for (; at < text_.size(); ++at) {
            if (at % kStride == 0)
                return kept_[at / kStride][state.index()];
            if (ScanByte(text_, at, state))
                return Outcome::Ends;
        }
        return OpenAt(state.comment);
    }

private:
    static constexpr std::size_t kStride = 1024;
    using Row = std::array<Outcome, kScanStates>;

    void Compute()
    {
        kept_.resize(text_.size() / kStride + 1);
        Row next;
        for (int s = 0; s < kScanStates; ++s)
            next[s] = OpenAt(ScanState::FromIndex(s).comment);
        for (std::size_t at = text_.size(); at-- > 0;) {
            // After a byte the scan either ends or goes on at the next one:
            // the "*/" that skips a byte also ends the command.
            Row here;
            for (int s = 0; s < kScanStates; ++s) {
                ScanState state = ScanState::FromIndex(s);
                std::size_t pos = at;
                here[s] = ScanByte(text_, pos, state) ? Outcome::Ends : next[state.index()];
            }
            next = here;
            if (at % kStride == 0)
                kept_[at / kStride] = here;
        }
    }

    std::string_view text_;
    std::vector<Row> kept_;
};

}  // namespace

Commands SplitCommands(std::string_view text, std::size_t most)
{
    Commands result;
    ScanOutcomes outcomes(text);
    // The comment a cut command leaves open carries over to the next one.
    Comment carried = Comment::None;
    std::size_t start = 0;
    while (start < text.size() && result.commands.size() < most) {
        const std::string_view rest = text.substr(start);
        ScanState state{false, carried};
        std::size_t end = 0;
        bool ended = false;
        for (; end < rest.size() && end < kLongestCommand; ++end) {
            if (ScanByte(rest, end, state)) {
                ended = true;
                break;
            }
        }
        if (ended || end == rest.size()) {
            carried = ended ? Comment::None : state.comment;
            result.commands.push_back(rest.substr(0, end));
            start += end == rest.size() ? end : end + 1;
            continue;
        }
        // Cut: the byte after the command's kLongestCommand bytes is lost.
        const std::size_t cut = start + end;
        result.commands.push_back(rest.substr(0, kLongestCommand));
        start += kLongestCommand + 1;
        if (result.commands.size() == most)
            break;  // what the cut command hands on is not needed
        const Outcome outcome = outcomes.From(cut, state);
        carried = outcome == Outcome::Ends ? Comment::None : static_cast<Comment>(static_cast<int>(outcome) - 1);
    }
    result.openComment = carried == Comment::Block;
    return result;
}

Words SplitWords(std::string_view command)
{
    Words result;
    const std::size_t size = command.size();
    std::size_t at = 0;
    auto startsWith
        = [&](std::size_t pos, char a, char b) { return pos + 1 < size && command[pos] == a && command[pos + 1] == b; };
    while (result.words.size() < kMostWords) {
        const std::size_t gapStart = at;
        // Separators and comments before the next word.
        bool endOfCommand = false;
        for (;;) {
            while (at < size && IsSeparator(command[at]))
                ++at;
            if (at == size) {
                endOfCommand = true;
                break;
            }
            if (startsWith(at, '/', '/')) {
                result.comment = true;
                endOfCommand = true;
                break;
            }
            if (!startsWith(at, '/', '*'))
                break;
            result.comment = true;
            // The search starts on the "*" of "/*", so "/*/" is a whole comment.
            const std::size_t close = command.find("*/", at + 1);
            if (close == std::string_view::npos) {
                endOfCommand = true;
                break;
            }
            at = close + 2;
        }
        if (endOfCommand) {
            result.tail = command.substr(gapStart);
            return result;
        }

        Word word;
        word.gapBefore = command.substr(gapStart, at - gapStart);
        if (command[at] == '"') {
            word.quoted = true;
            const std::size_t close = command.find('"', at + 1);
            const std::size_t stop = close == std::string_view::npos ? size : close;
            word.text = command.substr(at + 1, stop - at - 1);
            result.words.push_back(std::move(word));
            if (close == std::string_view::npos)
                return result;
            at = close + 1;
            continue;
        }
        const std::size_t wordStart = at;
        while (at < size && !IsSeparator(command[at]) && command[at] != '"') {
            if (startsWith(at, '/', '/') || startsWith(at, '/', '*')) {
                result.comment = true;
                break;
            }
            ++at;
        }
        word.text = command.substr(wordStart, at - wordStart);
        result.words.push_back(std::move(word));
        if (at == size)
            return result;
    }
    result.tail = command.substr(at);  // words past the most a command holds are ignored
    return result;
}

std::string JoinWords(const std::vector<Word>& words, std::size_t first)
{
    std::string joined;
    for (std::size_t i = first; i < words.size(); ++i) {
        if (i != first)
            joined += ' ';
        joined += words[i].text;
    }
    return joined;
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    auto lower = [](char c) { return ascii::IsLetter(c) ? static_cast<char>(c | 0x20) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool IsSetCommand(std::string_view word)
{
    return SameName(word, "set") || SameName(word, "seta") || SameName(word, "sets") || SameName(word, "setu");
}

bool ReadInt(std::string_view word, int& value)
{
    std::size_t at = 0;
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (at < word.size() && isSpace(word[at]))
        ++at;
    bool negative = false;
    if (at < word.size() && (word[at] == '+' || word[at] == '-'))
        negative = word[at++] == '-';
    long long number = 0;
    for (; at < word.size() && ascii::IsDigit(word[at]); ++at) {
        number = number * 10 + (word[at] - '0');
        if (number > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        number = -number;
    if (number > INT_MAX || number < INT_MIN)
        return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace tavrimo::console
