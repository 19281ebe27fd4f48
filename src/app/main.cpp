// Tavrimo: an editor for animated, coloured player names in Return To
// Castle Wolfenstein.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "app/command_line.h"
#include "app/export_command.h"
#include "app/module1.h"
#include "base/application.h"
#include "base/messages.h"

namespace {

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Refuse(const char* program, const QString& error, int exitCode = 1)
{
    // "tavrimo: ..." on every system: the program's name without ".exe".
    std::fprintf(stderr, "%s: %s\n", qPrintable(QFileInfo(QString::fromLocal8Bit(program)).completeBaseName()),
                 qPrintable(error));
    return exitCode;
}

// --export: the picture is written and the program ends; no window opens.
int Export(const char* program, const tavrimo::EditorCommandLine& commandLine)
{
    const tavrimo::ExportCommandResult result = tavrimo::RunExportCommand(commandLine);
    if (result.exitCode != 0)
        return Refuse(program, result.said, result.exitCode);
    std::printf("%s\n", qPrintable(result.said));
    return 0;
}

// Why the script named on the command line cannot be read, said on the
// terminal before any window opens; empty when it can, or none was named.
QString Unreadable(const QString& scriptFile)
{
    if (scriptFile.isEmpty())
        return {};
    QFile file(scriptFile);
    if (QFileInfo(scriptFile).isDir())
        return tavrimo::MessageText(tavrimo::Msg::ScriptIsFolder).arg(scriptFile);
    if (!file.open(QIODevice::ReadOnly))
        return tavrimo::MessageText(tavrimo::Msg::ScriptUnreadable).arg(scriptFile, file.errorString());
    return {};
}

// Whether a window system is named; without one QApplication would abort.
bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return false;
#endif
}

}  // namespace

int main(int argc, char* argv[])
{
    using tavrimo::EditorCommandLine;
    QCoreApplication::setApplicationName(QString::fromLatin1(tavrimo::kApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIMO_VERSION));
    QCoreApplication::setOrganizationName(QString::fromLatin1(tavrimo::kApplicationTitle));

    // Read before the window system is opened, so that --help, --version and
    // a wrong command line answer without a display; what needs Qt's options
    // for windows is read again once QApplication has taken those away.
    QCommandLineParser parser;
    tavrimo::DescribeEditorCommandLine(parser);
    EditorCommandLine commandLine = tavrimo::ReadEditorCommandLine(parser, ArgumentsOf(argc, argv));
    if (commandLine.outcome == EditorCommandLine::Outcome::Answer) {
        QCoreApplication application(argc, argv);
        parser.process(application);  // shows the answer and ends the program
    }
    if (commandLine.outcome == EditorCommandLine::Outcome::Wrong)
        return Refuse(argv[0], commandLine.error);
    if (const QString why = Unreadable(commandLine.scriptFile); !why.isEmpty())
        return Refuse(argv[0], why);
    if (commandLine.outcome == EditorCommandLine::Outcome::Deferred && !HasDisplay()
        && !parser.unknownOptionNames().contains(QStringLiteral("platform"))) {
        // --help-all with no window system to ask: the options there are
        // without those of the windows.
        QCoreApplication application(argc, argv);
        parser.process(application);
    }
    if (commandLine.outcome == EditorCommandLine::Outcome::Export) {
        // Drawing text needs the window system's fonts, not a display.
        if (!HasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        return Export(argv[0], commandLine);
    }

    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromLatin1(tavrimo::kApplicationTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVRIMO_APP_ID));
    if (commandLine.outcome == EditorCommandLine::Outcome::Deferred) {
        commandLine = tavrimo::ReadEditorCommandLine(parser, QApplication::arguments());
        if (commandLine.outcome != EditorCommandLine::Outcome::Wrong)
            parser.process(application);  // --help, --version and --help-all end the program here
        if (commandLine.outcome == EditorCommandLine::Outcome::Wrong)
            return Refuse(argv[0], commandLine.error);
        if (commandLine.outcome == EditorCommandLine::Outcome::Export)
            return Export(argv[0], commandLine);
        if (const QString why = Unreadable(commandLine.scriptFile); !why.isEmpty())
            return Refuse(argv[0], why);
    }
    const auto program = tavrimo::Module1::Main(commandLine.scriptFile);
    return application.exec();
}
