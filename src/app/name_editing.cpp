// Name editing: the nine colour buttons, Enter in the two editors, showing
// a coded name in the name box and a delay in the delay box, and pasting
// coded names.

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <stdexcept>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/messages.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "colour/game_coded_name.h"
#include "colour/palette.h"
#include "model/pasted_frames.h"

namespace tavrimo {

void frmMain::ApplyColour(const PaletteColour& colour)
{
    rtName->SetSelColor(colour.value);
    rtName->setFocus(Qt::OtherFocusReason);  // the box keeps its selection
}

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

namespace {

bool IsNameByte(char byte) { return IsNameCharacter(ToQString({&byte, 1}).at(0)); }

// The characters a name box takes, as typing would leave them.
ColouredText NameCharacters(ColouredText text)
{
    std::erase_if(text, [](const ColouredChar& c) { return !IsNameByte(c.byte); });
    return text;
}

}  // namespace

// Clipboard text such as "^1Red^7White" goes in as coloured letters: at the
// name box's caret, or, with the focus on the frame list, as frames.
void frmMain::mnuEditPasteCodedName_Click()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (rtList->hasFocus() || delayList->hasFocus()) {
        pasteFrames(text);
        return;
    }
    const QString line = text.section(QRegularExpression(QStringLiteral("[\\r\\n]")), 0, 0);
    if (line.isEmpty())
        return;
    const auto shown = ColouredTextAsGameReads(ToWindows1252(line));
    if (!shown)
        throw std::runtime_error(MessageText(Msg::ClipboardCodedNameTooLong).toStdString());
    rtName->SetSelColouredText(NameCharacters(shown->text));
    rtName->SetSelColor(shown->currentColour);  // typing goes on in the name's last colour
    rtName->setFocus();
}

// Each line that holds a coded name becomes a frame with the delay box's
// delay, appended as one change.
void frmMain::pasteFrames(const QString& text)
{
    const auto room = static_cast<std::size_t>(FrameList::kCapacity - frameCount());
    const PastedFrames pasted
        = FramesFromCodedLines(ToWindows1252(text), ToWindows1252(rtDelay->Text()), room, IsNameByte);
    if (pasted.problem == PasteProblem::TooLong)
        throw std::runtime_error(MessageText(Msg::ClipboardNameTooLong).toStdString());
    if (pasted.problem == PasteProblem::NoRoom) {
        if (room == 0) {
            tellListFull();
            return;
        }
        QMessageBox::information(
            this, windowTitle(),
            MessageText(Msg::ClipboardTooManyNames).arg(pasted.lines).arg(room).arg(FrameList::kCapacity));
        return;
    }
    if (pasted.frames.empty())
        return;
    appendFrames(QStringLiteral("Paste"), pasted.frames);
}

void frmMain::SetDelayText(std::string_view delayText) { rtDelay->SetText(ToQString(delayText)); }

}  // namespace tavrimo
