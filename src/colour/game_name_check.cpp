#include "colour/game_name_check.h"

#include <algorithm>

namespace tavrimo {
namespace {

// The game takes any character after a caret as a colour; the ones it draws
// black are those whose distance from '0' is a multiple of 8 ("^8", "^0").
bool IsBlackCode(char c) { return ((static_cast<unsigned char>(c) - '0') & 7) == 0; }

void Add(GameNameReport& report, GameNameHint hint)
{
    if (std::find(report.hints.begin(), report.hints.end(), hint) == report.hints.end())
        report.hints.push_back(hint);
}

}  // namespace

GameNameReport CheckGameName(std::string_view codedName)
{
    GameNameReport report;
    if (codedName.find_first_of("\\;\"") != std::string_view::npos) {
        Add(report, GameNameHint::Refused);
        if (codedName.find(';') != std::string_view::npos)
            Add(report, GameNameHint::SplitsCommand);
        report.keptName = kUnnamedPlayer;
        return report;
    }

    std::string in;
    in.reserve(codedName.size());
    for (char c : codedName) {
        if (static_cast<unsigned char>(c) > 127)
            Add(report, GameNameHint::HighBytes);
        else
            in += c;
    }

    // The game's name cleaning, step by step.
    const std::size_t room = kLongestGameName;
    std::string& out = report.keptName;
    std::size_t visible = 0;
    int blanks = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (out.empty() && c == ' ') {
            Add(report, GameNameHint::Blanks);
            continue;
        }
        if (c == '^') {
            if (i + 1 >= in.size())
                break;  // a caret at the end is no colour
            const char code = in[i + 1];
            if (IsBlackCode(code)) {
                Add(report, GameNameHint::BlackRemoved);
                ++i;
                continue;
            }
            if (out.size() + 2 > room) {
                Add(report, GameNameHint::Cut);
                break;
            }
            if (code == '5' || code == '6' || code == '9')
                Add(report, GameNameHint::GameColours);
            out += c;
            out += code;
            ++i;
            continue;
        }
        if (c == ' ') {
            if (++blanks > 3) {
                Add(report, GameNameHint::Blanks);
                continue;
            }
        } else {
            blanks = 0;
        }
        if (out.size() + 1 > room) {
            Add(report, GameNameHint::Cut);
            break;
        }
        out += c;
        ++visible;
    }
    if (out.empty() || visible == 0) {
        Add(report, GameNameHint::Unnamed);
        out = kUnnamedPlayer;
    }
    return report;
}

std::string_view HintSentence(GameNameHint hint)
{
    switch (hint) {
    case GameNameHint::Refused:
        return "The game refuses a name with \\, ; or \": you would play as UnnamedPlayer.";
    case GameNameHint::SplitsCommand:
        return "In a script, ; ends the command: the rest of this name would run as a command of its own.";
    case GameNameHint::HighBytes:
        return "The game removes letters such as \xE9 or \xFC: only plain ASCII letters reach it.";
    case GameNameHint::Cut:
        return "The game keeps 35 characters, colour codes included: the end of this name is cut.";
    case GameNameHint::BlackRemoved:
        return "The game removes black (^8): those letters take the colour before them, or white.";
    case GameNameHint::Blanks:
        return "The game drops leading blanks and keeps at most three blanks in a row.";
    case GameNameHint::Unnamed:
        return "No visible letter is left: the game names you UnnamedPlayer.";
    case GameNameHint::GameColours:
        return "The game draws light blue (^5), pink (^6) and dark red (^9) as cyan, magenta and red.";
    }
    return {};
}

}  // namespace tavrimo
