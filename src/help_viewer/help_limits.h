#pragma once
// How much a help file may hold. Each limit is many times what the shipped
// help needs; past them the viewer's text layout slows down faster than the
// file grows (lists, pictures and nested elements cost more than linear
// time, nested tables about twice as much for each level), or runs out of
// stack, or the index takes seconds to fill, so a file beyond them is
// refused as damaged instead.

#include <QtGlobal>

namespace tavrimo {

inline constexpr qint64 kHelpFileMaxBytes = 2 * 1024 * 1024;
inline constexpr int kHelpMaxTopics = 1000;
inline constexpr int kHelpMaxKeywords = 5000;  // index entries of all topics together
inline constexpr int kHelpMaxElementsPerTopic = 2000;
inline constexpr int kHelpMaxNesting = 32;
inline constexpr int kHelpMaxTableNesting = 4;
// Memory the pictures take when shown, at least 4 bytes a pixel (as on screen).
inline constexpr qint64 kHelpPicturesMaxBytes = 32 * 1024 * 1024;

}  // namespace tavrimo
