#include "app/export_choices.h"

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

}  // namespace tavrimo
