/*
 * Starts a command line as a detached process. The line is split into program and arguments unless
 * it names an existing file. On Windows the new window is shown normally.
 */
#include "commands/about/process_launcher.h"

#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace tavrimo {

bool DetachedProcessLauncher::StartCommandLine(const QString& commandLine)
{
    QString program;
    QStringList arguments;
    if (QFileInfo(commandLine).isFile()) {
        // Registered paths are often unquoted and hold spaces.
        program = commandLine;
    } else {
        // Quoting is honoured: "\"a b\" -c" gives the program "a b" and the argument "-c". An
        // empty or blank line gives nothing, and the call fails.
        arguments = QProcess::splitCommand(commandLine);
        if (arguments.isEmpty())
            return false;
        program = arguments.takeFirst();
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
#ifdef Q_OS_WIN
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWNORMAL;
    });
#endif
    return process.startDetached();
}

}  // namespace tavrimo
