/*
 * Turns a name's rich-text document into the game's coded notation, and a coded name back into
 * coloured characters. The colour table is read first, giving a code to each entry that is a
 * palette colour. The document's closing "\par }" is stripped, and the body is scanned up to its
 * first \cf switch. From there, text is copied with RTF escapes undone, and each \cf switch
 * becomes its entry's code. The reverse conversion walks the caret codes and gives each character
 * the colour of the last valid code.
 */
#include "colour/coded_name.h"

#include <map>

#include "colour/ascii.h"
#include "colour/palette.h"

namespace tavrimo {
namespace {

using ascii::HexValue;
using ascii::IsDigit;
using ascii::IsLetter;

// Colour-table entry number -> code, for the entries that are palette colours.
using CodeTable = std::map<long, std::string_view>;

// An entry missing from the table (entry 0, or a colour outside the palette) yields an empty code,
// so its switch adds nothing to the name.
std::string_view CodeForSwitch(long entry, const CodeTable& codeTable)
{
    auto it = codeTable.find(entry);
    return it == codeTable.end() ? std::string_view{} : it->second;
}

// Entry n runs from the n-th ";" of the table up to the next one.
CodeTable ReadCodeTable(std::string_view table)
{
    CodeTable codes;
    std::size_t open = table.find(';');
    // The text before the first ';' is entry 0, the automatic colour, which is never given a code.
    // Entry 1 spans from the first ';' to the second, and so on. Text after the last ';' forms no
    // entry.
    for (long entry = 1; open != std::string_view::npos; ++entry) {
        const std::size_t close = table.find(';', open + 1);
        if (close == std::string_view::npos)
            break;
        if (const PaletteColour* colour = PaletteColourByTableEntry(table.substr(open, close - open)))
            codes[entry] = colour->code;
        open = close;
    }
    return codes;
}

bool IsEscapedAt(std::string_view text, std::size_t backslash)
{
    // A backslash is a control character when an even number of backslashes precede it.
    std::size_t count = 0;
    // Counts the unbroken backslashes just before the position. For "\}" the count is 1, so the
    // brace is a literal; for "\\}" it is 2, so the brace is real.
    while (backslash > count && text[backslash - count - 1] == '\\')
        ++count;
    return count % 2 == 1;
}

// The body of the document without its ending: CR LF "\par }" CR LF.
std::string_view WithoutEnding(std::string_view body)
{
    // Besides CR and LF, trailing NUL bytes are trimmed too.
    auto trimLineBreaks = [](std::string_view text) {
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == '\0'))
            text.remove_suffix(1);
        return text;
    };
    std::string_view rest = trimLineBreaks(body);
    // Without an unescaped closing brace the body is returned untouched, trailing line breaks
    // included.
    if (rest.empty() || rest.back() != '}' || IsEscapedAt(rest, rest.size() - 1))
        return body;
    rest.remove_suffix(1);
    // "\par " is tried first so that its blank goes with it. A "\par" whose backslash is itself
    // escaped is literal text and stays.
    for (std::string_view mark : {std::string_view("\\par "), std::string_view("\\par")}) {
        if (rest.size() >= mark.size() && rest.substr(rest.size() - mark.size()) == mark
            && !IsEscapedAt(rest, rest.size() - mark.size())) {
            rest.remove_suffix(mark.size());
            break;
        }
    }
    return trimLineBreaks(rest);
}

struct ControlWord {
    std::string_view word;
    std::optional<long> parameter;
    std::size_t end;  // just past the word and its delimiting blank
};

// Reads the control word whose backslash is at `at`; text[at + 1] is a letter.
ControlWord ReadControlWord(std::string_view text, std::size_t at)
{
    // Letters make up the word. A '-' counts only when a digit follows it; otherwise it is left
    // for the caller. For "\cf12 x", the word is "cf", the parameter is 12, and end points at the
    // 'x'.
    std::size_t pos = at + 1;
    while (pos < text.size() && IsLetter(text[pos]))
        ++pos;
    ControlWord result{text.substr(at + 1, pos - at - 1), std::nullopt, pos};
    std::size_t digitsStart = pos;
    if (pos < text.size() && text[pos] == '-' && pos + 1 < text.size() && IsDigit(text[pos + 1]))
        ++pos;
    if (pos < text.size() && IsDigit(text[pos])) {
        long value = 0;
        while (pos < text.size() && IsDigit(text[pos])) {
            // Once the value reaches 100000000, further digits are consumed but no longer added,
            // so the value cannot overflow.
            if (value < 100000000)
                value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        // digitsStart still points at the '-' when there is one, so the sign is read from there.
        result.parameter = text[digitsStart] == '-' ? -value : value;
    }
    if (pos < text.size() && text[pos] == ' ')
        ++pos;
    result.end = pos;
    return result;
}

// Only \cf changes the colour of a run. A \cf without a number is later read as entry 0.
bool IsSwitch(const ControlWord& word) { return word.word == "cf"; }

}  // namespace

CodedNameResult CodedNameFromRtf(std::string_view document)
{
    // Positions inside the conversion are 16-bit, so a longer document is refused before any
    // parsing.
    if (document.size() > kLongestPosition)
        return {{}, CodedNameError::TooLong};
    const std::size_t tableStart = document.find("\\colortbl");
    if (tableStart == std::string_view::npos)
        return {{}, CodedNameError::NoColourTable};
    // The table ends at the first '}' after \colortbl; a table that never closes is reported as
    // having no colour switch.
    const std::size_t tableEnd = document.find('}', tableStart);
    if (tableEnd == std::string_view::npos)
        return {{}, CodedNameError::NoColourSwitch};
    const CodeTable codeTable = ReadCodeTable(document.substr(tableStart, tableEnd - tableStart));

    // The body begins just after the colour table's closing brace.
    const std::string_view body = WithoutEnding(document.substr(tableEnd + 1));

    // The first run begins after its switch and the paragraph's other
    // formatting words ("\lang1033\f0\fs17 ").
    std::size_t pos = 0;
    std::optional<long> runEntry;
    // Everything before the first \cf is skipped, literal text included: only control words are
    // read, to find the switch.
    while (pos < body.size()) {
        const std::size_t backslash = body.find('\\', pos);
        if (backslash == std::string_view::npos || backslash + 1 >= body.size())
            break;
        // A backslash followed by a non-letter is a control symbol; its two bytes are passed over.
        if (!IsLetter(body[backslash + 1])) {
            pos = backslash + 2;
            continue;
        }
        const ControlWord word = ReadControlWord(body, backslash);
        pos = word.end;
        if (IsSwitch(word)) {
            // A \cf with no parameter counts as entry 0, which has no code.
            runEntry = word.parameter.value_or(0);
            break;
        }
    }
    // A document whose body holds no \cf is refused.
    if (!runEntry)
        return {{}, CodedNameError::NoColourSwitch};
    // Line breaks and formatting words between the switch and the first run's text (such as
    // "\f0\fs17 ") belong to no run and are dropped.
    while (pos < body.size()) {
        if (body[pos] == '\r' || body[pos] == '\n') {
            ++pos;
            continue;
        }
        // The first byte that is not a control word starts the run's text. A control symbol such
        // as "\'" also ends the skipping here.
        if (body[pos] != '\\' || pos + 1 >= body.size() || !IsLetter(body[pos + 1]))
            break;
        const ControlWord word = ReadControlWord(body, pos);
        // A second \cf right after the first means the first run is empty; the main loop then
        // handles that switch.
        if (IsSwitch(word))
            break;  // an empty first run
        pos = word.end;
    }

    CodedNameResult result;
    std::string& out = result.codedName;
    out.reserve(body.size());
    // The first run's code goes before its text; for a colour without a code, nothing is added.
    out += CodeForSwitch(*runEntry, codeTable);
    while (pos < body.size()) {
        const char c = body[pos];
        // Line breaks in the body are RTF layout, not part of the name, so they are dropped.
        if (c == '\r' || c == '\n') {
            ++pos;
            continue;
        }
        if (c != '\\' || pos + 1 >= body.size()) {
            out += c;
            ++pos;
            continue;
        }
        const char next = body[pos + 1];
        // The escaped backslash and braces become the bare characters.
        if (next == '\\' || next == '{' || next == '}') {
            out += next;
            pos += 2;
        } else if (next == '\'' && pos + 3 < body.size() && HexValue(body[pos + 2]) >= 0
                   && HexValue(body[pos + 3]) >= 0) {
            // Two hex digits make one Windows-1252 byte: "\'41" becomes the byte 0x41.
            out += static_cast<char>(HexValue(body[pos + 2]) * 16 + HexValue(body[pos + 3]));
            pos += 4;
        } else if (IsLetter(next)) {
            // A switch inside the body starts a new run with its own code. Any other control word
            // is kept as text, along with its delimiting blank.
            const ControlWord word = ReadControlWord(body, pos);
            if (IsSwitch(word))
                out += CodeForSwitch(word.parameter.value_or(0), codeTable);
            else
                out += body.substr(pos, word.end - pos);
            pos = word.end;
        } else {
            // Other control symbols, and a "\'" without two hex digits, are copied as their two
            // bytes.
            out += body.substr(pos, 2);
            pos += 2;
        }
    }
    return result;
}

std::optional<ShownCodedName> ColouredTextFromCodedName(std::string_view codedName)
{
    // The limit is reached one character sooner than in CodedNameFromRtf: a name of exactly
    // kLongestPosition characters is refused here.
    if (codedName.size() >= kLongestPosition)
        return std::nullopt;
    ShownCodedName shown;
    shown.text.reserve(codedName.size());
    for (std::size_t i = 0; i < codedName.size(); ++i) {
        // A caret always consumes the byte after it. With a palette digit, that byte sets the
        // colour; otherwise both bytes vanish, and a caret at the very end vanishes alone. For
        // "^1ab^xcd", all four letters take the colour of ^1.
        if (codedName[i] == '^') {
            ++i;
            if (i < codedName.size())
                if (const PaletteColour* colour = PaletteColourByDigit(codedName[i]))
                    shown.currentColour = colour->value;
            continue;
        }
        // Text before any valid code keeps the starting value 0, which is black in 0x00BBGGRR.
        shown.text.push_back({codedName[i], shown.currentColour});
    }
    return shown;
}

}  // namespace tavrimo
