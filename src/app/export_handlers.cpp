// File > Export Animation: the options, then the picture's file, then the
// frame list drawn and written as the preview plays it.

#include <QFileInfo>
#include <stdexcept>

#include "app/export_dialog.h"
#include "app/main_window.h"
#include "base/messages.h"
#include "commands/file_commands.h"
#include "export/animation_export.h"

namespace tavrimo {

void frmMain::mnuFileExportAnimation_Click()
{
    if (frameCount() == 0)
        throw std::runtime_error(MessageText(Msg::NothingToExport).toStdString());
    // As the preview plays: the View menu's choices, on the ground it shows.
    ExportChoices initial;
    initial.gameColours = mnuViewGameColours->isChecked();
    initial.gamePace = mnuViewGamePace->isChecked();
    initial.darkGround = initial.gameColours;
    const int maxFps = GameMaxFpsBeside(currentFile(), gameProfile());
    frmExport options(frames(), initial, maxFps, this);
    if (options.exec() != QDialog::Accepted)
        return;
    // Beside the script, under its name.
    const QFileInfo script(currentFile());
    const QString suggested = currentFile().isEmpty()
        ? QString()
        : script.absolutePath() + QLatin1Char('/') + script.completeBaseName() + QStringLiteral(".webp");
    const QString file = AskPictureFile(this, suggested);
    if (file.isEmpty())
        return;
    const ExportResult written = ExportAnimation(frames(), ExportOptionsFor(options.choices(), maxFps), file);
    if (!written.ok())
        throw std::runtime_error(MessageText(Msg::ExportFailed).arg(file, written.error).toStdString());
    setStatusNote(ExportedNote(written, QFileInfo(file).fileName()));
}

}  // namespace tavrimo
