/*
 * Turns the player's export choices into drawing options and words the note an export ends with;
 * the menu command and the command-line export both call this pair.
 */
#include "app/export_choices.h"

#include "app/preview_display.h"
#include "app/rich_text_box.h"
#include "base/box_font.h"
#include "base/messages.h"

namespace tavrimo {

ExportOptions ExportOptionsFor(const ExportChoices& choices, int maxFps)
{
    ExportOptions options;
    options.style.gameColours = choices.gameColours;
    options.style.scale = choices.scale;
    options.style.ground = choices.darkGround ? kGameGround : kBoxGrey;
    options.style.font = BoxFont();
    // maxFps counts only when game pace is chosen; otherwise gamePace is left as ExportOptions
    // starts it.
    if (choices.gamePace)
        options.gamePace = maxFps;
    return options;
}

QString ExportedNote(const ExportResult& written, const QString& file)
{
    QString note = written.pictureFrames == 1 ? MessageText(Msg::ExportedOneFrame).arg(file)
                                              : MessageText(Msg::ExportedFrames).arg(written.pictureFrames).arg(file);
    // No merged frames adds nothing; one and several take different messages, and the count is
    // filled in only for several.
    if (written.mergedFrames == 1)
        note += MessageText(Msg::OneShortFrameMerged);
    else if (written.mergedFrames > 1)
        note += MessageText(Msg::ShortFramesMerged).arg(written.mergedFrames);
    return note;
}

}  // namespace tavrimo
