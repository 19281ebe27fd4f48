#include "app/command_line.h"
#include "base/messages.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tavrimo {

void DescribeEditorCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Composes an animated, coloured player name for Return To Castle Wolfenstein and saves it "
                       "as a game script bound to a key."));
    // "-platform" is one word, as Qt's own options are written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A script to open once the editor is shown, as File > Open does."),
                                 QStringLiteral("[file]"));
}

namespace {

// The options QApplication takes away itself; a command line without any
// of them is judged at once, without a display.
bool IsQtWindowOption(const QString& name)
{
    static const QStringList names{
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("reverse"),
        QStringLiteral("session"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("widgetcount"),
        QStringLiteral("qmljsdebugger"),
        QStringLiteral("nograb"),
        QStringLiteral("dograb"),
        QStringLiteral("visual"),
        QStringLiteral("ncols"),
        QStringLiteral("cmap"),
        QStringLiteral("name"),
        QStringLiteral("title"),
        QStringLiteral("testability"),
    };
    return names.contains(name);
}

}  // namespace

EditorCommandLine ReadEditorCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    EditorCommandLine result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        const QStringList unknown = parser.unknownOptionNames();
        // Qt's own among them: read again once QApplication has taken those.
        const bool qtsOwn = std::any_of(unknown.begin(), unknown.end(), [](const QString& name) {
            return IsQtWindowOption(name.section(QLatin1Char('='), 0, 0));
        });
        result.outcome = qtsOwn ? EditorCommandLine::Outcome::Deferred : EditorCommandLine::Outcome::Wrong;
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
        result.error = MessageText(Msg::OneScriptOnly).arg(files.size());
        return result;
    }
    if (files.size() == 1) {
        if (files.first().isEmpty()) {
            result.outcome = EditorCommandLine::Outcome::Wrong;
            result.error = MessageText(Msg::EmptyScriptName);
            return result;
        }
        // A later Save writes back to it even if the current folder changes;
        // spelled as the system does, as the file dialog gives it.
        result.scriptFile = QDir::toNativeSeparators(QFileInfo(files.first()).absoluteFilePath());
    }
    return result;
}

}  // namespace tavrimo
