#include "app/game_hints.h"

#include <QLabel>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "colour/game_name_check.h"
#include "script/save_refusal.h"
#include "script/script_writer.h"

namespace tavrimo {
namespace {

QStringList NameSentences(const std::string& nameRtf, bool withGameColours = true)
{
    const CodedNameResult coded = CodedNameFromRtf(nameRtf);
    QStringList sentences;
    if (!coded.ok())
        return sentences;
    GameNameReport report = CheckGameName(coded.codedName);
    if (!withGameColours)
        std::erase(report.hints, GameNameHint::GameColours);
    for (const std::string& sentence : HintSentences(report))
        sentences << ToQString(sentence);
    return sentences;
}

// What the game does with the delay: frames it never sends first.
void AddDelaySentences(QStringList& sentences, const std::string& delayText)
{
    if (const std::string note = GameSkipNote(delayText); !note.empty())
        sentences << ToQString(note);
    if (const std::string note = GameDelayNote(delayText); !note.empty())
        sentences << ToQString(note);
}

QStringList FrameSentences(const AnimationFrame& frame, bool withGameColours = true)
{
    QStringList sentences = NameSentences(frame.nameRtf, withGameColours);
    AddDelaySentences(sentences, frame.delayText);
    return sentences;
}

}  // namespace

QString FrameHintNote(const AnimationFrame& frame) { return FrameSentences(frame).join(QLatin1Char('\n')); }

QString FrameChangeNote(const AnimationFrame& frame) { return FrameSentences(frame, false).join(QLatin1Char('\n')); }

void frmMain::updateNameHint()
{
    // An empty box is a name not yet begun, not one the game would refuse.
    const AnimationFrame frame = editedFrame();
    QStringList sentences;
    if (rtName->TextLength() == 0) {
        // No frame begun: only what the game makes of the delay.
        if (const std::string note = GameDelayNote(frame.delayText); !note.empty())
            sentences << ToQString(note);
    } else {
        sentences = NameSentences(frame.nameRtf);
        AddDelaySentences(sentences, frame.delayText);
    }
    if (!scriptSizeNote_.isEmpty())
        sentences << scriptSizeNote_;
    if (!gamePaceNote_.isEmpty())
        sentences << gamePaceNote_;
    if (!statusNote_.isEmpty())
        sentences.prepend(statusNote_);
    statusText->setText(sentences.isEmpty() ? QStringLiteral("Status") : sentences.constFirst());
    statusText->setToolTip(sentences.join(QLatin1Char('\n')));
}

void frmMain::updateScriptHint()
{
    const ScriptText script = BuildScript(frames().frames());
    scriptSizeNote_ = ToQString(ScriptSizeNote(script.bytes.size(), gameProfile()));
    updateNameHint();
}

}  // namespace tavrimo

namespace tavrimo {

// Shown before the hints until the next edit of the frame list.
void frmMain::setStatusNote(const QString& note)
{
    statusNote_ = note;
    updateNameHint();
}

}  // namespace tavrimo
