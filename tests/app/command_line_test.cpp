// The editor's command line: what it reads, and what the program answers on
// the terminal, with and without a display.

#include <QCommandLineParser>
#include <QDir>
#include <QProcess>
#include <QTest>

#include "app/command_line.h"

using namespace tavrimo;
using Outcome = EditorCommandLine::Outcome;

// Checks the editor's command line in two ways. reading() runs DescribeEditorCommandLine and
// ReadEditorCommandLine in process and compares the outcome, the resolved script name and the
// start of the error. terminalAnswers() starts the built program with the display variables
// removed and checks its exit code, standard output and standard error. Each test function takes
// its rows from the matching _data function through QFETCH, with the columns fetched in the same
// order and types as they were added.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void terminalAnswers_data();
    void terminalAnswers();
};

void CommandLineTest::reading_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("scriptFile");
    QTest::addColumn<QString>("error");
    // Relative names in the rows are expected to be resolved against the current directory.
    const QString here = QDir::currentPath();
    // Names come out as the system spells them: with backslashes on Windows.
    auto native = [](const QString& path) { return QDir::toNativeSeparators(path); };
#ifdef Q_OS_WIN
    // A drive letter is used here so that the path counts as absolute on Windows, where a leading
    // slash alone does not.
    const QString absolute = QStringLiteral("C:/games/RTCW/Main/wave.cfg");
#else
    const QString absolute = QStringLiteral("/games/RTCW/Main/wave.cfg");
#endif
    // The outcome column holds ints, so each enum value is converted here and compared as an int
    // in reading().
    const int start = int(Outcome::Start), deferred = int(Outcome::Deferred), wrong = int(Outcome::Wrong);
    QTest::newRow("nothing") << QStringList{} << start << QString() << QString();
    QTest::newRow("a relative name") << QStringList{"wave.cfg"} << start << native(here + "/wave.cfg") << QString();
    // cleanPath folds the "..": with here as "/home/u/t", the expected name is
    // "/home/u/Main/wave.cfg".
    QTest::newRow("a name with a folder")
        << QStringList{"../Main/wave.cfg"} << start << native(QDir::cleanPath(here + "/../Main/wave.cfg")) << QString();
    QTest::newRow("an absolute name") << QStringList{absolute} << start << native(absolute) << QString();
    // "--" ends option reading, so "-x.cfg" is taken as a file name and not as an option.
    QTest::newRow("a name like an option, after --")
        << QStringList{"--", "-x.cfg"} << start << native(here + "/-x.cfg") << QString();
    QTest::newRow("--help") << QStringList{"--help"} << int(Outcome::Answer) << QString() << QString();
    QTest::newRow("-v with a file") << QStringList{"-v", "wave.cfg"} << int(Outcome::Answer) << QString() << QString();
    QTest::newRow("--help-all") << QStringList{"--help-all"} << deferred << QString() << QString();
    QTest::newRow("an unknown option") << QStringList{"--loop"} << wrong << QString() << "Unknown option 'loop'.";
    // The parser alone does not know Qt's -platform: the row expects Deferred while still carrying
    // the unknown-option text.
    QTest::newRow("an option of Qt's") << QStringList{"-platform", "offscreen"} << deferred << QString()
                                       << "Unknown option 'platform'.";
    QTest::newRow("an option of Qt's and one unknown")
        << QStringList{"-platform", "offscreen", "--loop"} << deferred << QString() << "Unknown options";
    // The error names how many files were given.
    QTest::newRow("two files") << QStringList{"a.cfg", "b.cfg"} << wrong << QString()
                               << "Name one script to open, not 2.";
    QTest::newRow("an empty name") << QStringList{""} << wrong << QString()
                                   << "The name of the script to open is empty.";
}

void CommandLineTest::reading()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(QString, scriptFile);
    QFETCH(QString, error);
    QCommandLineParser parser;
    DescribeEditorCommandLine(parser);
    // "tavrimo" is put first because the parser takes the first argument as the program's name.
    const EditorCommandLine read = ReadEditorCommandLine(parser, QStringList{"tavrimo"} + arguments);
    QCOMPARE(int(read.outcome), outcome);
    QCOMPARE(read.scriptFile, scriptFile);
    // Only the start of the error is compared. An empty expected error requires no error at all,
    // and the actual error is printed when the check fails.
    QVERIFY2(error.isEmpty() ? read.error.isEmpty() : read.error.startsWith(error), qPrintable(read.error));
}

// The program itself, without a display unless the arguments choose Qt's
// offscreen platform; none of these cases opens a window.
void CommandLineTest::terminalAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");  // all of standard output, or "~text": a part of it
    QTest::addColumn<QString>("error");   // a part of standard error
    // The version text is joined at compile time from the TAVRIMO_VERSION macro and ends with a
    // line break.
    const QString version = QStringLiteral("Tavrimo " TAVRIMO_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "~[options] [file]" << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "~--version" << QString();
    QTest::newRow("two files") << QStringList{"a.cfg", "b.cfg"} << 1 << QString() << "Name one script to open, not 2.";
    // Only a part of the message is expected here.
    QTest::newRow("an empty name") << QStringList{""} << 1 << QString() << "is empty";
    // Qt's own options are taken away before the editor's are read.
    QTest::newRow("Qt's option, --version")
        << QStringList{"-platform", "offscreen", "--version"} << 0 << version << QString();
    QTest::newRow("--help-all, offscreen") << QStringList{"-platform", "offscreen", "--help-all"} << 0
                                           << "~-platform <platformName[:options]>" << QString();
    QTest::newRow("Qt's option, two files") << QStringList{"-platform", "offscreen", "a.cfg", "b.cfg"} << 1 << QString()
                                            << "Name one script to open, not 2.";
    // Without a display: answered, never Qt's display error.
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << 1 << QString()
                                       << "tavrimo: Unknown option 'bogus'.";
    QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "~--help-all" << QString();
    QTest::newRow("a script that is not there")
        << QStringList{"no-such-script.cfg"} << 1 << QString() << "tavrimo: Could not read ";
    QTest::newRow("a folder") << QStringList{"."} << 1 << QString() << "it is a folder.";
    QTest::newRow("Qt's option, unknown option")
        << QStringList{"-platform", "offscreen", "--loop"} << 1 << QString() << "tavrimo: Unknown option 'loop'.";
}

void CommandLineTest::terminalAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables removed, no display is found unless the arguments themselves pick the
    // offscreen platform.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRIMO_PROGRAM), arguments);
    // This fails if the program cannot be started or runs past 60 seconds.
    QVERIFY(program.waitForFinished(60000));
    QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    QString err = QString::fromLocal8Bit(program.readAllStandardError());
#ifdef Q_OS_WIN
    // Text written there ends its lines with CR LF.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    // A normal exit rules out a crash before the exit code is looked at.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(err));
    // A leading '~' asks for the rest as a part of the output; otherwise the whole output must
    // match exactly.
    if (output.startsWith('~'))
        QVERIFY2(out.contains(output.mid(1)), qPrintable(out));
    else
        QCOMPARE(out, output);
    // An empty expected error always passes, since every string contains the empty string.
    QVERIFY2(err.contains(error), qPrintable(err));
}

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(CommandLineTest)
#include "command_line_test.moc"
