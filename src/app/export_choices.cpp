#include "app/export_choices.h"

#include <QObject>

#include "app/preview_display.h"
#include "app/rich_text_box.h"
#include "base/box_font.h"

namespace tavrimo {

ExportOptions ExportOptionsFor(const ExportChoices& choices, int maxFps)
{
    ExportOptions options;
    options.style.gameColours = choices.gameColours;
    options.style.scale = choices.scale;
    options.style.ground = choices.darkGround ? kGameGround : kBoxGrey;
    options.style.font = BoxFont();
    if (choices.gamePace)
        options.gamePace = maxFps;
    return options;
}

QString ExportedNote(const ExportResult& written, const QString& file)
{
    QString note = written.pictureFrames == 1
        ? QObject::tr("Exported 1 frame to %1.").arg(file)
        : QObject::tr("Exported %1 frames to %2.").arg(written.pictureFrames).arg(file);
    if (written.mergedFrames == 1)
        note += QObject::tr(" 1 frame shorter than 20 ms went into the next frame's time.");
    else if (written.mergedFrames > 1)
        note += QObject::tr(" %1 frames shorter than 20 ms went into the next frame's time.").arg(written.mergedFrames);
    return note;
}

}  // namespace tavrimo
