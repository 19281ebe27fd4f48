/*
 * Builds and reads the help viewer's command line. ViewerArguments writes a request as options,
 * and ParseViewerArguments reads them back with QCommandLineParser using the same option names, so
 * a request comes back as it went out. Parsing stops at the first problem, filling `error` or
 * `usage` instead of the request.
 */
#include "help_protocol/viewer_arguments.h"

#include <QCommandLineParser>

namespace tavrimo {
namespace {

const QString kCommandOption = QStringLiteral("command");
const QString kKeywordOption = QStringLiteral("keyword");

}  // namespace

QStringList ViewerArguments(const ViewerRequest& request)
{
    // The command is always written in decimal. An empty keyword is left out, and it reads back as
    // empty.
    QStringList arguments{QStringLiteral("--") + kCommandOption, QString::number(request.command)};
    if (!request.keyword.isEmpty())
        arguments << QStringLiteral("--") + kKeywordOption << request.keyword;
    // "--" keeps a file name that starts with a dash from reading as an option.
    arguments << QStringLiteral("--") << request.helpFile;
    return arguments;
}

ViewerArgumentsResult ParseViewerArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(
        {kCommandOption, QStringLiteral("Help command: 3 contents, 0x105 keyword index."), QStringLiteral("number")});
    parser.addOption({kKeywordOption, QStringLiteral("Keyword to start the index with."), QStringLiteral("text")});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The help file."));
    const QCommandLineOption helpOption = parser.addHelpOption();

    ViewerArgumentsResult result;
    // Uses parse rather than process, so errors and --help come back as text instead of ending the
    // program.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    if (parser.isSet(helpOption) || parser.isSet(QStringLiteral("help-all"))) {
        result.usage = parser.helpText();
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        result.error = QStringLiteral("Name one help file.");
        return result;
    }
    result.request.helpFile = files.first();
    if (parser.isSet(kCommandOption)) {
        bool ok = false;
        // Base 0 accepts "261" and "0x105" alike. A leading zero reads as octal, so "010" is 8.
        result.request.command = parser.value(kCommandOption).toUInt(&ok, 0);
        if (!ok) {
            result.error = QStringLiteral("\"%1\" is not a help command.").arg(parser.value(kCommandOption));
            return result;
        }
    }
    // An option that was not given reads as an empty string.
    result.request.keyword = parser.value(kKeywordOption);
    return result;
}

}  // namespace tavrimo
