#pragma once
// How the game's console reads the lines of a script: the text is cut into
// commands, and each command into words. Every prediction of what a script
// does (the name a line leaves, the commands it runs besides, the passes a
// wait lasts) starts here, so they all agree with one another and with the
// game.
//
// Commands end at a line break, or at ";" outside double quotes; "//" hides
// the rest of the line, and the text after the "*/" of a "/* */" comment runs
// as a command of its own. A command holds at most 1023 bytes: the byte after
// them is lost and the rest runs as a further command. Within a command,
// every byte up to the blank and every byte above 127 separates words (the
// game reads bytes as signed), double quotes group words and are removed, and
// comments end the word before them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrimo::console {

inline constexpr std::size_t kLongestCommand = 1023;
inline constexpr std::size_t kMostWords = 256;

struct Commands {
    std::vector<std::string_view> commands;  // into the text; empty ones included
    bool openComment = false;                // a "/*" still open at the end: it hides what follows, line breaks too
};

// The commands of `text`, at most `most` of them (the first command alone
// needs no more than its own bytes read). Takes time in proportion to the
// text, however long its lines.
Commands SplitCommands(std::string_view text, std::size_t most = SIZE_MAX);

struct Word {
    std::string text;
    bool quoted = false;
    std::string_view gapBefore;  // the bytes skipped before it: separators and comments
};

struct Words {
    std::vector<Word> words;
    std::string_view tail;  // the bytes after the last word (all of them when there is none)
    bool comment = false;   // a "//" or "/*" cut the command or a word
};

Words SplitWords(std::string_view command);

// The words from `first` on, joined by single blanks, as commands take their
// arguments.
std::string JoinWords(const std::vector<Word>& words, std::size_t first);

// Bytes that separate words: controls, the blank and everything above 127.
inline constexpr bool IsSeparator(char c) { return static_cast<signed char>(c) <= ' '; }

// Letter case aside, as the console compares command and variable names.
bool SameName(std::string_view a, std::string_view b);

// The commands that set a variable: set, seta, sets and setu, in any case.
bool IsSetCommand(std::string_view word);

// The C library's atoi as the game calls it on a word: leading white space,
// an optional sign, decimal digits, nothing else. False when the number does
// not fit an int (builds of the game then disagree).
bool ReadInt(std::string_view word, int& value);

}  // namespace tavrimo::console
