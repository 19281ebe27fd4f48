#pragma once
// Animated WebP with libwebp's animation encoder: lossless, so every pixel
// keeps its colour, in milliseconds, looping forever.

#include <QByteArray>
#include <vector>

#include "export/frame_pictures.h"

namespace tavrimo {

// The longest frame the format can carry, in milliseconds (24 bits).
inline constexpr int kLongestWebPFrameMs = 0xFFFFFF;

struct EncodedWebP {
    QByteArray bytes;
    // The encoder folds a frame that looks like the one before it into that
    // one's time: the frames the picture holds.
    int frameCount = 0;
};

// std::runtime_error when libwebp refuses. Frames longer than the format
// holds are cut to kLongestWebPFrameMs.
EncodedWebP EncodeWebP(const std::vector<PictureFrame>& frames);

}  // namespace tavrimo
