#pragma once
// A coloured name spelled with its colours, for players who cannot tell the
// colours apart: "Red: Wolf, white: ie". Each run of letters in one colour
// follows the colour's name; the letters stay Windows-1252 bytes.

#include <string>

#include "colour/coloured_text.h"

namespace tavrimo {

// Empty for an empty name. The automatic colour reads as black, the colour
// the boxes draw it in; a colour outside the palette as "other colour".
std::string ColoursInWords(const ColouredText& name);

}  // namespace tavrimo
