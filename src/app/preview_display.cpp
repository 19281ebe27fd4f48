#include "app/preview_display.h"

#include "app/rich_text_box.h"
#include "colour/game_drawing.h"

namespace tavrimo {

bool ShowFrameName(RichTextBox& box, const std::string& nameRtf, bool gameColours)
{
    if (!gameColours) {
        box.SetTextRTF(nameRtf);
        return true;
    }
    const std::optional<ColouredText> shown = GameShownName(nameRtf);
    if (!shown)
        return false;
    box.setColouredText(*shown, GameColourTable()[7]);
    return true;
}

void SetPreviewGround(RichTextBox& box, bool gameColours)
{
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, gameColours ? kGameGround : kBoxGrey);
    box.setPalette(colours);
}

}  // namespace tavrimo
