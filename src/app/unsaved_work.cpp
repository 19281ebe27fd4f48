// Frames that were never saved survive the close, a crash or a killed
// process: while the document holds unsaved frames they are kept, with the
// name box, the delay box and the current file, in a file beside the
// settings. At the next start the player is offered them back.

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/messages.h"
#include "base/qt_text.h"
#include "colour/name_document.h"
#include "document/unsaved_frames.h"

namespace tavrimo {

// Soon, not at once: the edits of one moment are kept together, and a
// killed process loses at most the last of them.
void frmMain::keepUnsavedFramesSoon()
{
    if (unsavedFramesFile_.isEmpty())
        return;
    if (!keepUnsaved_) {
        keepUnsaved_ = new QTimer(this);
        keepUnsaved_->setSingleShot(true);
        keepUnsaved_->setInterval(0);
        connect(keepUnsaved_, &QTimer::timeout, this, &frmMain::keepUnsavedFrames);
    }
    keepUnsaved_->start();
}

void frmMain::keepUnsavedFrames()
{
    if (unsavedFramesFile_.isEmpty())
        return;
    if (keepUnsaved_)
        keepUnsaved_->stop();
    if (!document_->isModified() || frameCount() == 0) {
        ForgetUnsavedFrames(unsavedFramesFile_);
        return;
    }
    const AnimationFrame boxes = editedFrame();
    KeepUnsavedFrames(unsavedFramesFile_, {frames().frames(), boxes.nameRtf, boxes.delayText, currentFile()});
}

void frmMain::offerUnsavedFrames()
{
    if (unsavedFramesFile_.isEmpty())
        return;
    const std::optional<UnsavedFrames> unsaved = ReadUnsavedFrames(unsavedFramesFile_);
    if (!unsaved) {
        ForgetUnsavedFrames(unsavedFramesFile_);
        return;
    }
    const int count = static_cast<int>(unsaved->frames.size());
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    count == 1 ? MessageText(Msg::RestoreFrame) : MessageText(Msg::RestoreFrames).arg(count),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("unsavedFramesQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::No)) {
        ForgetUnsavedFrames(unsavedFramesFile_);
        return;
    }
    document_->replaceAll(QStringLiteral("Restore"), unsaved->frames, unsaved->currentFile);
    rtName->SetTextRTF(unsaved->nameRtf);
    rtDelay->SetText(ToQString(unsaved->delayText));
    keepUnsavedFrames();
}

}  // namespace tavrimo
