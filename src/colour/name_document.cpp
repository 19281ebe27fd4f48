/*
 * Writes a coloured name as an RTF document and reads such documents back. WriteNameDocument first
 * gathers the name's colours into a ColourTable in order of first use. It then writes a fixed
 * header, the colour table, and the text, with a \cf switch wherever the colour changes.
 * NameDocumentReader scans the RTF once, byte by byte, keeping a stack of GroupState copied at
 * each '{'. It skips destinations that hold no text of the name, collects the colour table, and
 * gives each text byte the colour its \cf index names in that table. It also records the colour in
 * force when the document's outer group closes.
 */
#include "colour/name_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "colour/ascii.h"
#include "colour/cp1252.h"
#include "colour/palette.h"

namespace tavrimo {
namespace {

// The header declares code page 1252, so each byte of the name is written as that code page's
// character.
constexpr std::string_view kHeader
    = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n";
constexpr std::string_view kParagraphOpening = "\\viewkind4\\uc1\\pard";
constexpr std::string_view kFirstRunFormat = "\\lang1033\\f0\\fs17 ";
constexpr std::string_view kEnding = "\r\n\\par }\r\n";

// A backslash or brace gets a backslash before it. Controls and bytes from 0x80 up become \'hh in
// lowercase hex, so 0xE9 is written \'e9 and a tab \'09. The reader drops raw line breaks and zero
// bytes, so only the escaped form brings them back.
void AppendEscaped(std::string& out, char c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += c;
    } else if (byte >= 0x80 || byte < 0x20) {
        out += "\\'";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    } else {
        out += c;
    }
}

// Straight into the document: building each number as a string of its own
// made writing a name several times slower, and opening a script writes one
// per frame.
template <typename Number> void AppendNumber(std::string& out, Number value)
{
    // 24 bytes hold the sign and every digit of any integer up to 64 bits.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace

namespace {

// The colours of one name in order of first use; entry 0 is the automatic
// colour. Names use a handful of colours, so they live in place; opening a
// script writes one document per frame. Colours past those are looked up by
// value, so that a name of a colour a letter still costs a step a run.
class ColourTable {
public:
    // Returns the \cf number for a colour. Automatic is 0 and is never stored, and the others are
    // numbered from 1 in order of first use. Asking for red, blue, then red again gives 1, 2, 1,
    // adding each colour when first seen.
    std::size_t entryOf(ColourValue colour)
    {
        if (colour == kAutomaticColour)
            return 0;
        for (std::size_t i = 0; i < std::min(size_, inPlace_.size()); ++i)
            if (inPlace_[i] == colour)
                return i + 1;
        if (size_ < inPlace_.size()) {
            inPlace_[size_] = colour;
            return ++size_;
        }
        // Once the twelve places in the array are full, the map finds a colour's entry.
        // try_emplace hands a new colour the next number, and an old one keeps the number it was
        // first given.
        const auto [entry, added] = moreEntries_.try_emplace(colour, size_ + 1);
        if (added) {
            more_.push_back(colour);
            ++size_;
        }
        return entry->second;
    }
    std::size_t size() const { return size_; }
    // Position i holds the colour of entry i + 1, since automatic takes no place.
    ColourValue at(std::size_t i) const { return i < inPlace_.size() ? inPlace_[i] : more_[i - inPlace_.size()]; }

private:
    std::array<ColourValue, 12> inPlace_{};
    std::vector<ColourValue> more_;
    std::unordered_map<ColourValue, std::size_t> moreEntries_;
    std::size_t size_ = 0;
};

void AppendTableEntry(std::string& out, ColourValue colour)
{
    // A palette colour writes its own entry text. Any other colour writes its red, green and blue
    // components.
    if (const PaletteColour* known = PaletteColourByValue(colour)) {
        out += known->tableEntry.substr(1);  // the text after its leading ';'
    } else {
        out += "\\red";
        AppendNumber(out, RedOf(colour));
        out += "\\green";
        AppendNumber(out, GreenOf(colour));
        out += "\\blue";
        AppendNumber(out, BlueOf(colour));
    }
    out += ';';
}

}  // namespace

std::string WriteNameDocument(const ColouredText& name, ColourValue typingColour)
{
    ColourTable table;
    // An empty name still writes a \cf, in the typing colour. The reader returns the colour in
    // force when the outer group closes as endColour, so that colour survives a round trip.
    const ColourValue firstColour = name.empty() ? typingColour : name.front().colour;
    // Registered first, the first colour gets entry 1 unless it is automatic.
    table.entryOf(firstColour);
    ColourValue previous = firstColour;
    for (const auto& c : name) {
        // Every colour is registered in this pass. The later entryOf calls only look up, so the
        // table written below is complete.
        if (c.colour != previous) {  // once a run, not once a character
            table.entryOf(c.colour);
            previous = c.colour;
        }
    }

    std::string out;
    // Only a reservation to spare reallocations; the string still grows past it.
    out.reserve(kHeader.size() + 64 + table.size() * 28 + name.size() * 2 + 64);
    out += kHeader;
    // The lone ';' is the empty entry 0, the automatic colour. The stored colours follow as
    // entries 1 and up.
    out += "{\\colortbl ;";
    for (std::size_t i = 0; i < table.size(); ++i)
        AppendTableEntry(out, table.at(i));
    out += "}\r\n";
    out += kParagraphOpening;
    out += "\\cf";
    AppendNumber(out, table.entryOf(firstColour));
    out += kFirstRunFormat;
    ColourValue current = firstColour;
    for (const auto& c : name) {
        // A new \cf only where the colour changes. The blank after the number ends the control
        // word and is not text.
        if (c.colour != current) {
            current = c.colour;
            out += "\\cf";
            AppendNumber(out, table.entryOf(current));
            out += ' ';
        }
        AppendEscaped(out, c.byte);
    }
    // The closing \par adds a paragraph mark, which the reader removes again when nothing follows
    // it.
    out += kEnding;
    return out;
}

// ---------------------------------------------------------------------------
// Reader

namespace {

struct GroupState {
    int colourIndex = 0;
    int unicodeSkip = 1;   // \ucN: characters that stand in for each \uN
    bool skipped = false;  // inside a destination whose text is not the name's
    bool colourTable = false;
};

using ascii::HexValue;
using ascii::IsDigit;
using ascii::IsLetter;

// Destinations whose content is not text of the document.
bool IsSkippedDestination(std::string_view word)
{
    // These count only as the first control word of a group; the reader checks groupStart_.
    static constexpr std::array<std::string_view, 30> kWords{"fonttbl",
                                                             "stylesheet",
                                                             "info",
                                                             "pict",
                                                             "object",
                                                             "header",
                                                             "headerl",
                                                             "headerr",
                                                             "headerf",
                                                             "footer",
                                                             "footerl",
                                                             "footerr",
                                                             "footerf",
                                                             "footnote",
                                                             "listtable",
                                                             "listoverridetable",
                                                             "revtbl",
                                                             "rsidtbl",
                                                             "xmlnstbl",
                                                             "themedata",
                                                             "colorschememapping",
                                                             "latentstyles",
                                                             "datastore",
                                                             "generator",
                                                             "filetbl",
                                                             "pgdsctbl",
                                                             "fldinst",
                                                             "annotation",
                                                             "atnid",
                                                             "author"};
    return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

// Control words that stand for one character of text.
std::optional<char> CharacterWord(std::string_view word)
{
    if (word == "tab")
        return '\t';
    // Each of these is a paragraph mark, not a tab or character. The words after it yield the
    // Windows-1252 byte for the punctuation they name.
    if (word == "par" || word == "line" || word == "sect" || word == "page")
        return '\n';
    if (word == "emdash")
        return '\x97';
    if (word == "endash")
        return '\x96';
    if (word == "lquote")
        return '\x91';
    if (word == "rquote")
        return '\x92';
    if (word == "ldblquote")
        return '\x93';
    if (word == "rdblquote")
        return '\x94';
    if (word == "bullet")
        return '\x95';
    return std::nullopt;
}

class NameDocumentReader {
public:
    // The base state is never popped, so State() always has a group to return.
    explicit NameDocumentReader(std::string_view rtf) : rtf_(rtf) { groups_.push_back({}); }

    NameDocumentContent Read()
    {
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (c == '{') {
                ++pos_;
                groups_.push_back(groups_.back());
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                ++pos_;
                // Depth 2 is the group opened by the document's first '{'. Only its first closing
                // counts, so text after the closing brace still reads with the colour it had
                // there, as in "{\rtf1\cf2 x}" giving entry 2.
                if (groups_.size() == 2 && !endColourIndex_)
                    endColourIndex_ = State().colourIndex;  // closing the document's group
                if (groups_.size() > 1)
                    groups_.pop_back();
                groupStart_ = false;
                continue;
            }
            if (c == '\\') {
                ReadControl();
                continue;
            }
            ++pos_;
            groupStart_ = false;
            // Raw line breaks and zero bytes are not text in RTF; a paragraph mark comes only from
            // \par and its kin.
            if (c == '\r' || c == '\n' || c == '\0')
                continue;
            Text(c);
        }
        // The paragraph mark that closes the document is not part of the name.
        if (lastWasParagraphMark_ && !content_.text.empty() && content_.text.back().byte == '\n')
            content_.text.pop_back();
        // With no closed outer group, the colour in force at the end of the input is used.
        content_.endColour = ColourOf(endColourIndex_.value_or(State().colourIndex));
        return std::move(content_);
    }

private:
    GroupState& State() { return groups_.back(); }

    ColourValue ColourOf(int index) const
    {
        // Index 0, a negative index, or one past the table all give the automatic colour. table_[k
        // - 1] holds entry k.
        if (index <= 0 || static_cast<std::size_t>(index) > table_.size())
            return kAutomaticColour;
        return table_[static_cast<std::size_t>(index) - 1];
    }

    void Text(char c)
    {
        GroupState& state = State();
        // Inside the colour table, only ';' matters: it closes an entry, and blanks and other text
        // are dropped.
        if (state.colourTable) {
            if (c == ';')
                EndColourEntry();
            return;
        }
        if (state.skipped)
            return;
        if (pendingUnicodeSkip_ > 0) {
            --pendingUnicodeSkip_;
            return;
        }
        content_.text.push_back({c, ColourOf(state.colourIndex)});
        lastWasParagraphMark_ = false;
    }

    // The first entry is entry 0, which \cf0 never looks up: it always means
    // the automatic colour, whether the table writes it empty or not. An empty
    // later entry means the automatic colour too.
    void EndColourEntry()
    {
        // The first ';' closes entry 0, which is not stored. In "{\colortbl
        // ;\red255\green0\blue0;}" the second ';' stores red, which \cf1 then picks.
        if (tableStarted_)
            table_.push_back(entryHasColour_ ? RgbColour(entryRed_, entryGreen_, entryBlue_) : kAutomaticColour);
        tableStarted_ = true;
        entryHasColour_ = false;
        entryRed_ = entryGreen_ = entryBlue_ = 0;
    }

    void ReadControl()
    {
        ++pos_;  // the backslash
        if (pos_ >= rtf_.size())
            return;
        const char c = rtf_[pos_];
        if (!IsLetter(c)) {
            ++pos_;
            ControlSymbol(c);
            groupStart_ = false;
            return;
        }
        const std::size_t wordStart = pos_;
        // A control word's letters stop after 32; any further letters are read as text.
        while (pos_ < rtf_.size() && IsLetter(rtf_[pos_]) && pos_ - wordStart < 32)
            ++pos_;
        const std::string_view word = rtf_.substr(wordStart, pos_ - wordStart);
        std::optional<long> parameter;
        bool negative = false;
        // A '-' counts as a sign only when a digit follows it.
        if (pos_ < rtf_.size() && rtf_[pos_] == '-' && pos_ + 1 < rtf_.size() && IsDigit(rtf_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        if (pos_ < rtf_.size() && IsDigit(rtf_[pos_])) {
            long value = 0;
            int digits = 0;
            while (pos_ < rtf_.size() && IsDigit(rtf_[pos_])) {
                // Digits after the tenth are still consumed but do not change the value.
                if (digits < 10)
                    value = value * 10 + (rtf_[pos_] - '0');
                ++digits;
                ++pos_;
            }
            parameter = negative ? -value : value;
        }
        // One blank after a control word only ends it and is not text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
            ++pos_;
        ControlWord(word, parameter);
        groupStart_ = false;
    }

    void ControlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Text(c);
            break;
        case '\'': {
            // Without two hex digits, \' adds nothing, and the bytes after it are read as ordinary
            // text.
            if (pos_ + 1 < rtf_.size()) {
                const int high = HexValue(rtf_[pos_]);
                const int low = HexValue(rtf_[pos_ + 1]);
                if (high >= 0 && low >= 0) {
                    pos_ += 2;
                    Text(static_cast<char>(high * 16 + low));
                }
            }
            break;
        }
        case '~':
            Text('\xA0');
            break;
        case '_':
            Text('-');
            break;
        case '*':
            // Marks the current group, so everything up to its '}' is dropped, whatever the
            // destination's name is.
            State().skipped = true;
            break;
        case '\r':
        case '\n':
            // A backslash before a raw line break is a paragraph mark.
            Paragraph();
            break;
        default:
            break;  // \- and the like: no character
        }
    }

    void Paragraph()
    {
        if (State().skipped || State().colourTable)
            return;
        // A paragraph mark cancels any fallback characters still waiting to be skipped.
        pendingUnicodeSkip_ = 0;
        content_.text.push_back({'\n', ColourOf(State().colourIndex)});
        lastWasParagraphMark_ = true;
    }

    void ControlWord(std::string_view word, std::optional<long> parameter)
    {
        GroupState& state = State();
        if (groupStart_ && IsSkippedDestination(word)) {
            state.skipped = true;
            return;
        }
        if (word == "colortbl") {
            // The flag lives in the group's state and ends at its '}'. Clearing table_ makes a
            // later \colortbl replace an earlier one.
            state.colourTable = true;
            tableStarted_ = false;
            table_.clear();
            return;
        }
        if (state.colourTable) {
            // Components are clamped to 0 to 255, and a missing parameter counts as 0.
            const int value = static_cast<int>(std::clamp(parameter.value_or(0), 0L, 255L));
            if (word == "red") {
                entryRed_ = value;
                entryHasColour_ = true;
            } else if (word == "green") {
                entryGreen_ = value;
                entryHasColour_ = true;
            } else if (word == "blue") {
                entryBlue_ = value;
                entryHasColour_ = true;
            }
            return;
        }
        if (state.skipped)
            return;
        if (word == "cf") {
            // A large \cf is kept within the clamp, and ColourOf turns any number past the table
            // into the automatic colour.
            state.colourIndex = static_cast<int>(std::clamp(parameter.value_or(0), 0L, 1000000L));
        } else if (word == "plain") {
            state.colourIndex = 0;
        } else if (word == "uc") {
            state.unicodeSkip = static_cast<int>(std::clamp(parameter.value_or(1), 0L, 16L));
        } else if (word == "u" && parameter) {
            long code = *parameter;
            // A negative parameter is the signed 16-bit form, so -4064 becomes 61472.
            if (code < 0)
                code += 65536;
            pendingUnicodeSkip_ = 0;
            const auto byte = cp1252::FromUnicode(static_cast<char32_t>(code));
            // A character with no Windows-1252 byte is read as '?'.
            Text(byte ? static_cast<char>(*byte) : '?');
            pendingUnicodeSkip_ = state.unicodeSkip;
        } else if (auto character = CharacterWord(word)) {
            if (*character == '\n')
                Paragraph();
            else
                Text(*character);
        }
    }

    std::string_view rtf_;
    std::size_t pos_ = 0;
    std::vector<GroupState> groups_;
    // True only right after '{' until the next byte, control or brace is read, so destination
    // words are recognised only in first place.
    bool groupStart_ = false;
    int pendingUnicodeSkip_ = 0;
    bool lastWasParagraphMark_ = false;
    // Set once, when the document's outer group closes; see Read.
    std::optional<int> endColourIndex_;

    std::vector<ColourValue> table_;
    bool tableStarted_ = false;
    bool entryHasColour_ = false;
    // The components of the entry being read. EndColourEntry resets them at each ';'.
    int entryRed_ = 0, entryGreen_ = 0, entryBlue_ = 0;

    NameDocumentContent content_;
};

}  // namespace

NameDocumentContent ReadNameDocument(std::string_view rtf) { return NameDocumentReader(rtf).Read(); }

}  // namespace tavrimo
