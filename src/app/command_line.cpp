/*
 * Describes the editor's options to a QCommandLineParser and reads a command line into an
 * EditorCommandLine, whose outcome tells the caller what to do next. ReadEditorCommandLine needs a
 * parser that DescribeEditorCommandLine has already filled. It checks, in this order, for a failed
 * parse, --help-all, --help or --version, --export, export-only options given alone, and the
 * positional script. Errors come back as text in the result rather than being shown. Named files
 * are made absolute against the folder that is current when the line is read.
 */
#include "app/command_line.h"
#include "base/messages.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "export/animation_export.h"

namespace tavrimo {

void DescribeEditorCommandLine(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Composes an animated, coloured player name for Return To Castle Wolfenstein and saves it "
                       "as a game script bound to a key."));
    // "-platform" is one word, as Qt's own options are written.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // addHelpOption brings --help-all along with -h and --help, and ReadEditorCommandLine defers
    // that one.
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A script to open once the editor is shown, as File > Open does."),
                                 QStringLiteral("[file]"));
    // The value's ending is not checked here; ReadExport checks it through PictureFormatOf.
    parser.addOption(QCommandLineOption(
        QStringLiteral("export"),
        QStringLiteral("Writes the frames of the script named as an animated picture, WebP or GIF by the name's "
                       "ending (.webp, .gif), without opening a window."),
        QStringLiteral("picture")));
    parser.addOption(QCommandLineOption(QStringLiteral("game-colours"),
                                        QStringLiteral("With --export: each name as the game draws it.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("game-pace"),
        QStringLiteral("With --export: the game's frame times, at the com_maxfps of the configuration beside the "
                       "script.")));
    // With defaults, value() gives "1" or "grey" when the option is absent, while isSet() stays
    // false; the check against export options used alone relies on that.
    parser.addOption(QCommandLineOption(QStringLiteral("scale"),
                                        QStringLiteral("With --export: 1 (the default) or 2, twice as large."),
                                        QStringLiteral("1|2"), QStringLiteral("1")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("background"),
                           QStringLiteral("With --export: grey (the default, the preview's) or dark (the game's)."),
                           QStringLiteral("grey|dark"), QStringLiteral("grey")));
}

namespace {

// The options QApplication takes away itself; a command line without any
// of them is judged at once, without a display.
bool IsQtWindowOption(const QString& name)
{
    // Built once, on the first call. The names are held without dashes or "=value", so callers
    // strip those first.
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

// A file named on the command line, spelled as the system does, taken from
// the current folder.
QString AbsoluteName(const QString& file) { return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()); }

// Only outcome and error are set; scriptFile, picture and the export fields stay empty.
EditorCommandLine Wrong(const QString& error)
{
    EditorCommandLine result;
    result.outcome = EditorCommandLine::Outcome::Wrong;
    result.error = error;
    return result;
}

EditorCommandLine ReadExport(const QCommandLineParser& parser)
{
    const QString picture = parser.value(QStringLiteral("export"));
    // The picture's ending is judged before anything else, so a name whose ending is not known is
    // refused even when the script is missing too.
    if (!PictureFormatOf(picture))
        return Wrong(MessageText(Msg::PictureNameEnding).arg(picture));
    const QStringList files = parser.positionalArguments();
    // Exactly one non-empty script. With none, or an empty argument, the message names the
    // picture; with more, it gives the count. For example, `--export a.gif x y` gives
    // OneScriptToExport with 2.
    if (files.size() != 1 || files.first().isEmpty())
        return Wrong(files.size() > 1 ? MessageText(Msg::OneScriptToExport).arg(files.size())
                                      : MessageText(Msg::NameScriptToExport).arg(picture));
    EditorCommandLine result;
    result.outcome = EditorCommandLine::Outcome::Export;
    result.picture = AbsoluteName(picture);
    result.exportedScript = AbsoluteName(files.first());
    ExportChoices& choices = result.exportChoices;
    choices.gameColours = parser.isSet(QStringLiteral("game-colours"));
    choices.gamePace = parser.isSet(QStringLiteral("game-pace"));
    const QString scale = parser.value(QStringLiteral("scale"));
    // Compared as text, so "2.0" or "02" are refused rather than being turned into a number by
    // toInt.
    if (scale != QLatin1String("1") && scale != QLatin1String("2"))
        return Wrong(MessageText(Msg::ScaleTakes).arg(scale));
    choices.scale = scale.toInt();
    const QString background = parser.value(QStringLiteral("background"));
    if (background != QLatin1String("grey") && background != QLatin1String("dark"))
        return Wrong(MessageText(Msg::BackgroundTakes).arg(background));
    // Every other value was refused above, so false here means grey.
    choices.darkGround = background == QLatin1String("dark");
    return result;
}

}  // namespace

EditorCommandLine ReadEditorCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    EditorCommandLine result;
    // parse() neither prints nor exits; its error text is kept in the result for the caller.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        const QStringList unknown = parser.unknownOptionNames();
        // Qt's own among them: read again once QApplication has taken those.
        const bool qtsOwn = std::any_of(unknown.begin(), unknown.end(), [](const QString& name) {
            // section() drops any "=value", so "style=fusion" is looked up as "style".
            return IsQtWindowOption(name.section(QLatin1Char('='), 0, 0));
        });
        result.outcome = qtsOwn ? EditorCommandLine::Outcome::Deferred : EditorCommandLine::Outcome::Wrong;
        return result;
    }
    // Checked ahead of --help and --version, so --help-all given together with --help is deferred
    // as well.
    if (parser.isSet(QStringLiteral("help-all"))) {
        result.outcome = EditorCommandLine::Outcome::Deferred;
        return result;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        result.outcome = EditorCommandLine::Outcome::Answer;
        return result;
    }
    // --export takes over from a plain open: ReadExport reads the positional script itself.
    if (parser.isSet(QStringLiteral("export")))
        return ReadExport(parser);
    // Tested with isSet, so the defaults of scale and background do not count. `--scale 2` without
    // --export is Wrong and names "scale".
    for (const char* option : {"game-colours", "game-pace", "scale", "background"})
        if (parser.isSet(QLatin1String(option)))
            return Wrong(MessageText(Msg::OptionGoesWithExport).arg(QLatin1String(option)));
    const QStringList files = parser.positionalArguments();
    // For example, `tavrimo a.cfg b.cfg` gives OneScriptOnly with 2.
    if (files.size() > 1) {
        result.outcome = EditorCommandLine::Outcome::Wrong;
        result.error = MessageText(Msg::OneScriptOnly).arg(files.size());
        return result;
    }
    if (files.size() == 1) {
        // An empty argument, as `tavrimo ""` gives, is refused rather than being turned into a
        // file name.
        if (files.first().isEmpty()) {
            result.outcome = EditorCommandLine::Outcome::Wrong;
            result.error = MessageText(Msg::EmptyScriptName);
            return result;
        }
        // A later Save writes back to it even if the current folder changes;
        // spelled as the system does, as the file dialog gives it.
        result.scriptFile = AbsoluteName(files.first());
    }
    // With no arguments the outcome stays Start and scriptFile stays empty.
    return result;
}

}  // namespace tavrimo
