#pragma once
// Animated GIF with giflib, looping forever (the NETSCAPE2.0 extension).
// Each frame carries its own exact colour table: the letters are drawn
// without smoothing, so a picture holds a handful of colours.
//
// GIF keeps time in hundredths of a second, and common viewers stretch a
// frame shorter than two of them: a frame shorter than kShortestGifFrameMs
// gives its time to the frame after it instead of being shown.

#include <QByteArray>
#include <vector>

#include "export/frame_pictures.h"

namespace tavrimo {

inline constexpr int kShortestGifFrameMs = 20;

struct GifFrameTime {
    std::size_t picture;  // index into the frames given
    int centiseconds;
    friend bool operator==(const GifFrameTime&, const GifFrameTime&) = default;
};

struct GifTiming {
    std::vector<GifFrameTime> frames;
    int merged = 0;  // frames whose time went to the next one
};

// The last frame, when short, gives its time to the first (the next in the
// loop); a loop shorter than a frame's shortest keeps its last frame.
// Hundredths are rounded from the times since the start, so the loop keeps
// its length; a frame holds at most 65535 of them.
GifTiming GifTimes(const std::vector<int>& durationsMs);

struct GifPicture {
    QByteArray bytes;
    int mergedFrames = 0;
};

// std::runtime_error when giflib refuses or a picture holds more than 256
// colours.
GifPicture EncodeGif(const std::vector<PictureFrame>& frames);

}  // namespace tavrimo
