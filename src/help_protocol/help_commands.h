#pragma once
// The help commands the editor sends and the viewer obeys, numbered as the
// platform's help call numbers them on Windows.

namespace tavrimo {

inline constexpr unsigned kHelpContents = 3;        // open at the contents page
inline constexpr unsigned kHelpPartialKey = 0x105;  // data: a keyword (8-bit text, zero-ended) for the index

}  // namespace tavrimo
