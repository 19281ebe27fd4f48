/*
 * Converts between Windows-1252 bytes and Unicode, and from there to and from UTF-8. The bytes
 * 0x80 to 0x9F go through a 32-entry table, and every other byte equals its code point.
 * FromUnicode inverts the table by searching it. The UTF-8 helpers encode and decode one code
 * point at a time for FromUtf8 and ToUtf8.
 */
#include "colour/cp1252.h"

#include <array>

namespace tavrimo::cp1252 {
namespace {

// 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c)
{
    // The number of bytes depends on the range of the code point: one below 0x80, two below 0x800,
    // three below 0x10000, and four above that.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 if invalid.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& out)
{
    // The lead byte gives the length of the sequence and the top bits of the value. A stray
    // continuation byte, or a lead byte of 0xF8 or more, is invalid.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        // Each following byte must have the form 10xxxxxx.
        if ((next & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms are refused, such as C0 80 for NUL, whose value 0 is below the 0x80 that two
    // bytes need. So are values past 0x10FFFF and the surrogate range.
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    out = value;
    return length;
}

}  // namespace

char32_t ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> FromUnicode(char32_t character)
{
    // ASCII and 0xA0 to 0xFF map to themselves. Any other code point, including 0x80 to 0x9F, has
    // a byte only if the table holds it.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == character)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::string FromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(utf8, i, c);
        // An invalid byte is copied unchanged, and decoding resumes at the very next byte, so one
        // bad lead byte loses nothing after it.
        if (length == 0) {
            out += utf8[i++];
            continue;
        }
        const auto byte = FromUnicode(c);
        // A valid character that the code page lacks becomes '?'.
        out += byte ? static_cast<char>(*byte) : '?';
        i += length;
    }
    return out;
}

std::string ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        AppendUtf8(out, ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

}  // namespace tavrimo::cp1252
