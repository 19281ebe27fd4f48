#include "colour/game_console.h"

#include <climits>

#include "colour/ascii.h"

namespace tavrimo::console {

Commands SplitCommands(std::string_view text)
{
    Commands result;
    // Both comment states carry over from one command to the next: a command
    // cut at 1023 bytes inside a comment goes on inside it.
    bool inLineComment = false;
    bool inBlockComment = false;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::string_view rest = text.substr(start);
        std::size_t end = 0;
        int quotes = 0;
        for (; end < rest.size(); ++end) {
            const char c = rest[end];
            if (c == '"')
                ++quotes;
            if (quotes % 2 == 0) {
                if (end + 1 < rest.size()) {
                    const char next = rest[end + 1];
                    if (!inBlockComment && c == '/' && next == '/') {
                        inLineComment = true;
                    } else if (!inLineComment && c == '/' && next == '*') {
                        inBlockComment = true;
                    } else if (inBlockComment && c == '*' && next == '/') {
                        // The command ends with the "*": the "/" is dropped
                        // and what follows is the next command.
                        inBlockComment = false;
                        ++end;
                        break;
                    }
                }
                if (!inLineComment && !inBlockComment && c == ';')
                    break;
            }
            if (!inBlockComment && (c == '\n' || c == '\r')) {
                inLineComment = false;
                break;
            }
        }
        if (end > kLongestCommand)
            end = kLongestCommand;
        result.commands.push_back(rest.substr(0, end));
        // The byte at the end (the separator, or the first one past a long
        // command) is dropped.
        start += end == rest.size() ? end : end + 1;
    }
    result.openComment = inBlockComment;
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
