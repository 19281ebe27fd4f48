#include "app/preview_display.h"

#include "app/rich_text_box.h"
#include "colour/coded_name.h"
#include "colour/game_drawing.h"
#include "colour/game_name_check.h"

namespace tavrimo {

bool ShowFrameName(RichTextBox& box, const std::string& nameRtf, bool gameColours)
{
    if (!gameColours) {
        box.SetTextRTF(nameRtf);
        return true;
    }
    const CodedNameResult coded = CodedNameFromRtf(nameRtf);
    const std::string kept = coded.ok() ? CheckGameName(coded.codedName).keptName : std::string(kUnnamedPlayer);
    if (kept.empty())
        return false;
    box.setColouredText(GameDrawnName(kept), GameColourTable()[7]);
    return true;
}

void SetPreviewGround(RichTextBox& box, bool gameColours)
{
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, gameColours ? QColor(24, 24, 24) : kBoxGrey);
    box.setPalette(colours);
}

}  // namespace tavrimo
