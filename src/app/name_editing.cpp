// Name editing: the nine colour buttons, Enter in the two editors, and
// showing a coded name in the name box and a delay in the delay box.

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "colour/palette.h"

namespace tavrimo {

void frmMain::ApplyColour(const PaletteColour& colour)
{
    rtName->SetSelColor(colour.value);
    rtName->setFocus(Qt::OtherFocusReason);  // the box keeps its selection
}

void frmMain::redButton_Click() { ApplyColour(*PaletteColourByDigit('1')); }
void frmMain::greenButton_Click() { ApplyColour(*PaletteColourByDigit('2')); }
void frmMain::yellowButton_Click() { ApplyColour(*PaletteColourByDigit('3')); }
void frmMain::blueButton_Click() { ApplyColour(*PaletteColourByDigit('4')); }
void frmMain::ltBlueButton_Click() { ApplyColour(*PaletteColourByDigit('5')); }
void frmMain::pinkButton_Click() { ApplyColour(*PaletteColourByDigit('6')); }
void frmMain::whiteButton_Click() { ApplyColour(*PaletteColourByDigit('7')); }
void frmMain::blackButton_Click() { ApplyColour(*PaletteColourByDigit('8')); }
void frmMain::redOrigButton_Click() { ApplyColour(*PaletteColourByDigit('9')); }

namespace {
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

// The box itself keeps the line break out; Shift, Ctrl and Alt do not matter.
void frmMain::rtName_KeyDown(int key, Qt::KeyboardModifiers)
{
    if (IsEnter(key))
        addButton_Click();
}

void frmMain::rtDelay_KeyDown(int key, Qt::KeyboardModifiers)
{
    if (IsEnter(key))
        addButton_Click();
}

bool frmMain::ShowCodedName(std::string_view codedName)
{
    const auto shown = ColouredTextFromCodedName(codedName);
    if (!shown)
        return false;
    rtName->setColouredText(shown->text, shown->currentColour);
    return true;
}

void frmMain::SetDelayText(std::string_view delayText)
{
    rtDelay->SetText(ToQString(delayText));
}

}  // namespace tavrimo
