#pragma once
// The game's notation for a coloured name: a caret and a palette digit before
// each coloured run ("^1ab^2cd"). Made from a name document, and turned back
// into coloured characters when a script is opened.

#include <optional>
#include <string>
#include <string_view>

#include "colour/coloured_text.h"

namespace tavrimo {

// Positions inside the conversions are 16-bit signed numbers.
inline constexpr std::size_t kLongestPosition = 32767;

enum class CodedNameError {
    None,
    NoColourTable,   // the document has no "\colortbl"
    NoColourSwitch,  // no run has a colour switch
    TooLong,         // longer than kLongestPosition characters
};

struct CodedNameResult {
    std::string codedName;  // Windows-1252
    CodedNameError error = CodedNameError::None;
    bool ok() const { return error == CodedNameError::None; }
};

// Each run of the name document becomes the code of its colour (none for the
// automatic colour or a colour outside the palette) followed by its
// characters, unescaped. Other control words inside a run are kept as text.
CodedNameResult CodedNameFromRtf(std::string_view document);

struct ShownCodedName {
    ColouredText text;
    // The colour of the last valid code, or black: what the name box gives
    // to the next character typed.
    ColourValue currentColour = 0x000000;
};

// Codes take two positions whether valid or not; an invalid code and a final
// caret vanish; text before the first valid code is black. Refuses a name of
// kLongestPosition characters or more.
std::optional<ShownCodedName> ColouredTextFromCodedName(std::string_view codedName);

}  // namespace tavrimo
