#include "app/command_line.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace tavrimo {

void DescribeEditorCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Composes an animated, coloured player name for Return To Castle Wolfenstein and saves it "
                       "as a game script bound to a key."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A script to open once the editor is shown, as File > Open does."),
                                 QStringLiteral("[file]"));
}

EditorCommandLine ReadEditorCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    EditorCommandLine result;
    if (!parser.parse(arguments)) {
        result.outcome = EditorCommandLine::Outcome::Deferred;
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        result.outcome = EditorCommandLine::Outcome::Deferred;
        return result;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        result.outcome = EditorCommandLine::Outcome::Answer;
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        result.outcome = EditorCommandLine::Outcome::Wrong;
        result.error = QStringLiteral("Name one script to open, not %1.").arg(files.size());
        return result;
    }
    if (files.size() == 1) {
        if (files.first().isEmpty()) {
            result.outcome = EditorCommandLine::Outcome::Wrong;
            result.error = QStringLiteral("The name of the script to open is empty.");
            return result;
        }
        // A later Save writes back to it even if the current folder changes;
        // spelled as the system does, as the file dialog gives it.
        result.scriptFile = QDir::toNativeSeparators(QFileInfo(files.first()).absoluteFilePath());
    }
    return result;
}

}  // namespace tavrimo
