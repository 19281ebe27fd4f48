#include "app/game_hints.h"

#include <QLabel>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "colour/game_name_check.h"

namespace tavrimo {
namespace {

QStringList HintSentences(const std::string& nameRtf)
{
    const CodedNameResult coded = CodedNameFromRtf(nameRtf);
    QStringList sentences;
    if (!coded.ok())
        return sentences;
    for (GameNameHint hint : CheckGameName(coded.codedName).hints)
        sentences << ToQString(HintSentence(hint));
    return sentences;
}

}  // namespace

QString FrameHintNote(const std::string& nameRtf)
{
    return HintSentences(nameRtf).join(QLatin1Char('\n'));
}

void frmMain::updateNameHint()
{
    const QStringList sentences = HintSentences(rtName->TextRTF());
    statusText->setText(sentences.isEmpty() ? QStringLiteral("Status") : sentences.constFirst());
    statusText->setToolTip(sentences.join(QLatin1Char('\n')));
}

}  // namespace tavrimo
