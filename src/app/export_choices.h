#pragma once
// What File > Export Animation's dialog and `tavrimo --export` let the
// player choose, and the drawing those choices ask for.

#include <QString>
#include <optional>

#include "export/animation_export.h"

namespace tavrimo {

struct ExportChoices {
    bool gameColours = false;  // as the game draws the name it keeps
    bool gamePace = false;     // the game's frame times at com_maxfps
    int scale = 1;             // 1 or 2
    bool darkGround = false;   // the game's dark rather than the preview's grey
};

// `maxFps`: com_maxfps of the game beside the script, taken with game pace.
ExportOptions ExportOptionsFor(const ExportChoices& choices, int maxFps);

// What an export says once written: "Exported 3 frames to wave.gif.", and
// how many frames too short for GIF went into the next one's time.
QString ExportedNote(const ExportResult& written, const QString& file);

}  // namespace tavrimo
