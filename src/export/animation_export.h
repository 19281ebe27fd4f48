#pragma once
// Export Animation's work: the frame list drawn and written as an animated
// picture, whose kind the file name's ending chooses. The file is replaced
// as a whole or not at all: the picture goes to a temporary file beside it,
// which then takes its name.

#include <QString>
#include <optional>

#include "export/frame_pictures.h"
#include "model/frame_list.h"

namespace tavrimo {

enum class PictureFormat { WebP, Gif };

// From the ending, in any letter case: ".webp" or ".gif"; nothing otherwise.
std::optional<PictureFormat> PictureFormatOf(const QString& file);

struct ExportOptions {
    PictureStyle style;
    std::optional<int> gamePace;  // the game's com_maxfps; nothing: the editor's pace
};

struct ExportResult {
    QString error;          // empty when the picture was written
    int pictureFrames = 0;  // the frames the picture holds (WebP joins a frame to a like one before it)
    int mergedFrames = 0;   // GIF: frames too short to show, given to the next
    bool ok() const { return error.isEmpty(); }
};

// `error` says why, as the end of "Could not export to <file>: ".
ExportResult ExportAnimation(const FrameList& frames, const ExportOptions& options, const QString& file);

}  // namespace tavrimo
