#include "colour/game_name_check.h"

#include <algorithm>

#include "colour/ascii.h"
#include "colour/game_console.h"
#include "colour/game_drawing.h"

namespace tavrimo {
namespace {

using console::SameName;

void Add(GameNameReport& report, GameNameHint hint)
{
    if (std::find(report.hints.begin(), report.hints.end(), hint) == report.hints.end())
        report.hints.push_back(hint);
}

bool IsHighByte(char c) { return static_cast<unsigned char>(c) > 127; }
bool IsBlackCode(char c) { return GameColourIndex(c) == 0; }

// The game's name cleaning, on a value without bytes above 127 or refused
// characters. The caret before a code is taken back when the code turns out
// black, so the character before it can pair with the next one.
void CleanName(std::string_view in, GameNameReport& report)
{
    std::size_t at = 0;
    while (at < in.size() && in[at] == ' ')
        ++at;
    if (at > 0)
        Add(report, GameNameHint::Blanks);

    std::string& out = report.keptName;
    out.clear();
    int visible = 0;
    int blanks = 0;
    for (; at < in.size() && out.size() < kLongestGameName; ++at) {
        const char c = in[at];
        if (c == ' ') {
            if (blanks > 2) {
                Add(report, GameNameHint::Blanks);
                continue;
            }
            ++blanks;
        } else if (!out.empty() && out.back() == '^' && IsGameColourCode(c)) {
            --visible;  // the caret was counted as a letter
            if (IsBlackCode(c)) {
                Add(report, GameNameHint::BlackRemoved);
                out.pop_back();
                continue;
            }
        } else {
            blanks = 0;
            ++visible;
        }
        out += c;
    }
    if (at < in.size())
        Add(report, GameNameHint::Cut);
    if (out.empty() || visible == 0) {
        Add(report, GameNameHint::Unnamed);
        out = kUnnamedPlayer;
    }
}

// Codes as the game reads them when it draws the name: left to right, a
// caret and the character after it.
void ColourHints(std::string_view name, GameNameReport& report)
{
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] != '^' || at + 1 == name.size() || !IsGameColourCode(name[at + 1]))
            continue;
        const char code = name[++at];
        if (ascii::IsLetter(code))
            Add(report, GameNameHint::LetterCodes);
        else if (code == '5' || code == '6' || code == '9')
            Add(report, GameNameHint::GameColours);
    }
}

// Calls `visit` on each separator byte of a gap between words, comments left out.
template <typename Visit> void ForEachSeparator(std::string_view gap, Visit visit)
{
    for (std::size_t at = 0; at < gap.size(); ++at) {
        if (gap[at] == '/' && at + 1 < gap.size()) {
            if (gap[at + 1] == '/')
                return;
            if (gap[at + 1] == '*') {
                const std::size_t close = gap.find("*/", at + 1);
                if (close == std::string_view::npos)
                    return;
                at = close + 1;
                continue;
            }
        }
        visit(gap[at]);
    }
}

// What reading the line did to the name's words before they were joined.
// `first` is the first word of the value. One blank after the variable's
// name is the line's own.
void ReadingHints(const console::Words& words, std::size_t first, GameNameReport& report)
{
    if (words.comment)
        Add(report, GameNameHint::Comment);
    auto look = [&](std::string_view gap, bool oneBlankExpected) {
        bool low = false;
        ForEachSeparator(gap, [&](char c) {
            if (IsHighByte(c))
                Add(report, GameNameHint::HighBytes);
            else
                low = true;
        });
        if (low && !(oneBlankExpected && gap == " "))
            Add(report, GameNameHint::WordsJoined);
    };
    auto lookAfterName = [&](std::string_view gap) { look(gap.starts_with(' ') ? gap.substr(1) : gap, false); };
    for (std::size_t i = first; i < words.words.size(); ++i) {
        if (words.words[i].quoted)
            Add(report, GameNameHint::QuotesRemoved);
        if (i == first)
            lookAfterName(words.words[i].gapBefore);
        else
            look(words.words[i].gapBefore, true);
    }
    if (first < words.words.size())
        look(words.tail, false);
    else
        lookAfterName(words.tail);
}

// The index of the value's first word when the command sets the name
// ("set name ...", also seta, sets, setu; or the variable's own name as the
// command), else 0.
std::size_t NameValueStart(const std::vector<console::Word>& words)
{
    if (words.size() >= 2 && SameName(words[1].text, "name") && console::IsSetCommand(words[0].text))
        return 2;
    if (!words.empty() && SameName(words[0].text, "name"))
        return 1;
    return 0;
}

void SortHints(GameNameReport& report) { std::sort(report.hints.begin(), report.hints.end()); }

}  // namespace

GameNameReport CheckNameValue(std::string_view value)
{
    GameNameReport report;
    if (value.size() >= kCrashingNameSize)
        Add(report, GameNameHint::Crashes);
    std::string in;
    in.reserve(value.size());
    for (char c : value) {
        if (IsHighByte(c)) {
            Add(report, GameNameHint::HighBytes);
        } else if (c == '%') {
            // The message that carries the name to the server writes it so.
            Add(report, GameNameHint::PercentDot);
            in += '.';
        } else {
            in += c;
        }
    }
    if (in.find_first_of("\\;\"") != std::string::npos) {
        Add(report, GameNameHint::Refused);
        report.keptName = kUnnamedPlayer;
    } else {
        CleanName(in, report);
        ColourHints(report.keptName, report);
    }
    SortHints(report);
    return report;
}

GameNameReport CheckGameName(std::string_view codedName)
{
    // The game reads a script file as a C string: nothing after a zero byte.
    const std::size_t zero = codedName.find('\0');
    const std::string line = "set name " + std::string(codedName.substr(0, zero)) + "\r\n";
    const console::Commands split = console::SplitCommands(line);

    GameNameReport report;
    bool changed = false;
    for (std::string_view command : split.commands) {
        const console::Words words = console::SplitWords(command);
        if (words.words.empty())
            continue;  // nothing runs
        report.commands.emplace_back(command);
        const std::size_t first = NameValueStart(words.words);
        if (first == 0)
            continue;
        ReadingHints(words, first, report);
        if (words.words.size() <= first)
            continue;  // prints the name, changes nothing
        const GameNameReport value = CheckNameValue(console::JoinWords(words.words, first));
        for (GameNameHint hint : value.hints)
            Add(report, hint);
        report.keptName = value.keptName;
        changed = true;
    }
    // The console cut the name short: what follows runs as commands of its
    // own, if anything.
    if (split.commands.front().size() < line.size() - 2)
        Add(report, GameNameHint::EndsCommand);
    if (split.openComment || zero != std::string_view::npos)
        Add(report, GameNameHint::HidesRest);
    if (!changed)
        Add(report, GameNameHint::Unchanged);
    SortHints(report);
    return report;
}

std::string_view HintSentence(GameNameHint hint)
{
    switch (hint) {
    case GameNameHint::Crashes:
        return "A name of 256 characters or more, colour codes included, crashes the game.";
    case GameNameHint::EndsCommand:
        return "In a script, ; (or a line break, or the end of a /* */ comment) ends the command: the rest of this "
               "name would run as a command of its own.";
    case GameNameHint::HidesRest:
        return "A /* without */, or a zero byte, hides the rest of the script from the game: the names and waits "
               "after it would not run.";
    case GameNameHint::Unchanged:
        return "No word is left for set name: the game only prints the name and keeps the one you had.";
    case GameNameHint::Refused:
        return "The game refuses a name with \\, ; or \": you would play as UnnamedPlayer.";
    case GameNameHint::Unnamed:
        return "No visible letter is left: the game names you UnnamedPlayer.";
    case GameNameHint::Cut:
        return "The game keeps 35 characters, colour codes included: the end of this name is cut.";
    case GameNameHint::Comment:
        return "In a script, // starts a comment and /* */ encloses one: the game ignores that part of the name.";
    case GameNameHint::QuotesRemoved:
        return "The game removes double quotes: the text between them is one word, with a blank between it and "
               "the words beside it.";
    case GameNameHint::HighBytes:
        return "The game removes letters such as \xE9 or \xFC: only plain ASCII letters reach it (in a script, "
               "one between two words leaves a blank).";
    case GameNameHint::PercentDot:
        return "The game sends % as a dot: other players see . where you typed %.";
    case GameNameHint::WordsJoined:
        return "In a script the game keeps one blank between words: runs of blanks become one, a tab becomes a "
               "blank, and blanks at either end are dropped.";
    case GameNameHint::Blanks:
        return "The game drops leading blanks and keeps at most three blanks in a row.";
    case GameNameHint::BlackRemoved:
        return "The game removes black (^8, also ^0 and ^ before h, p or x): those letters take the colour before "
               "them, or white.";
    case GameNameHint::LetterCodes:
        return "The game reads ^ and a letter as a colour code: it does not show them, and colours the letters "
               "after them.";
    case GameNameHint::GameColours:
        return "The game draws light blue (^5), pink (^6) and dark red (^9) as cyan, magenta and red.";
    }
    return {};
}

std::vector<std::string> HintSentences(const GameNameReport& report)
{
    std::vector<std::string> sentences;
    for (GameNameHint hint : report.hints) {
        std::string sentence(HintSentence(hint));
        if (hint == GameNameHint::EndsCommand && report.commands.size() > 1) {
            sentence += " It would also run:";
            for (std::size_t i = 1; i < report.commands.size(); ++i) {
                sentence += i == 1 ? " \"" : ", \"";
                sentence += report.commands[i];
                sentence += '"';
            }
            sentence += '.';
        }
        sentences.push_back(std::move(sentence));
    }
    return sentences;
}

}  // namespace tavrimo
