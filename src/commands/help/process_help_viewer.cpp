/*
 * Serves the help call by starting tavrimo-help as a separate, detached process. The help file,
 * the command and, for a keyword search, the keyword go into a ViewerRequest, which
 * ViewerArguments turns into the command line. When no program was given, it is looked up again at
 * each call. Failing to find or start the viewer is thrown as HelpViewerError, carrying the
 * message text.
 */
#include "commands/help/process_help_viewer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <utility>

#include "base/messages.h"
#include "help_protocol/viewer_arguments.h"

namespace tavrimo {
namespace {

const QString kViewerName = QStringLiteral("tavrimo-help");

}  // namespace

QString FindHelpViewerProgram()
{
    // Given a list of paths, findExecutable searches only those folders; the second call below
    // searches the PATH.
    const QString beside = QStandardPaths::findExecutable(kViewerName, {QCoreApplication::applicationDirPath()});
    return beside.isEmpty() ? QStandardPaths::findExecutable(kViewerName) : beside;
}

ProcessHelpViewer::ProcessHelpViewer(QString program) : program_(std::move(program)) {}

bool ProcessHelpViewer::WinHelp(QWidget* /*window*/, const QByteArray& helpFile, unsigned command, const void* data)
{
    ViewerRequest request;
    // Decoded as local 8-bit text, the inverse of the toLocal8Bit in RunHelpCommand.
    request.helpFile = QString::fromLocal8Bit(helpFile);
    request.command = command;
    // Only a keyword search carries data, read as zero-terminated 8-bit text; null data leaves the
    // keyword empty.
    if (command == kHelpPartialKey && data)
        request.keyword = QString::fromLocal8Bit(static_cast<const char*>(data));

    const QString program = program_.isEmpty() ? FindHelpViewerProgram() : program_;
    if (program.isEmpty())
        throw HelpViewerError(MessageText(Msg::HelpViewerNotFound).arg(kViewerName).toStdString());
    QProcess process;
    process.setProgram(program);
    process.setArguments(ViewerArguments(request));
    // The started process is not tied to this QProcess, so it outlives this call and the editor;
    // errorString() gives the reason it did not start.
    if (!process.startDetached())
        throw HelpViewerError(MessageText(Msg::HelpViewerFailed).arg(program, process.errorString()).toStdString());
    // True as soon as the process is started; the viewer's own result is never waited for.
    return true;
}

}  // namespace tavrimo
