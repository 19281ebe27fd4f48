#include "app/preview_display.h"

#include <QSignalBlocker>

#include "app/rich_text_box.h"
#include "colour/game_drawing.h"

namespace tavrimo {

namespace {

bool Show(RichTextBox& box, const std::string& nameRtf, bool gameColours)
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

// The box's text control, whose signals say where the caret went.
QObject* TextControl(RichTextBox& box)
{
    for (QObject* child : box.children())
        if (child->inherits("QWidgetTextControl"))
            return child;
    return nullptr;
}

}  // namespace

bool ShowFrameName(RichTextBox& box, const std::string& nameRtf, bool gameColours)
{
    // Each step of the animation changes the text quietly: the document's
    // and the text control's signals would tell assistive technology of every
    // edit and caret move, many times a second.
    const QSignalBlocker quietDocument(box.document());
    const QSignalBlocker quietControl(TextControl(box));
    const bool shown = Show(box, nameRtf, gameColours);
    box.viewport()->update();
    return shown;
}

void SetPreviewGround(RichTextBox& box, bool gameColours)
{
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, gameColours ? kGameGround : kBoxGrey);
    box.setPalette(colours);
}

}  // namespace tavrimo
