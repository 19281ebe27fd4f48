#pragma once
// The pictures of an animation: each frame's name drawn as the preview draws
// it, in the editor's colours or as the game draws the name it keeps, on one
// ground, all of one size (the widest name's). The letters are drawn without
// smoothing, so a picture holds the ground and the name's colours alone.

#include <QColor>
#include <QFont>
#include <QImage>
#include <vector>

#include "export/animation_timeline.h"
#include "model/frame_list.h"

namespace tavrimo {

struct PictureStyle {
    bool gameColours = false;
    int scale = 1;  // 1 or 2: every pixel doubled
    QColor ground;
    QFont font;  // the preview's; its size is taken at the screen's 96 dots an inch
};

struct PictureFrame {
    QImage image;
    int durationMs;
};

// One picture a step of `timeline`. With the game's colours, a frame whose
// name the game leaves as it was shows the picture before it.
std::vector<PictureFrame> DrawAnimation(const FrameList& frames, const std::vector<TimedFrame>& timeline,
                                        const PictureStyle& style);

}  // namespace tavrimo
