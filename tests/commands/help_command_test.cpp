// Help > Contents and Help > Search For Help On...: what reaches the viewer,
// what the player is told, and how the viewer process is started.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <cstdint>
#include <optional>
#include <string>

#include "base/application.h"
#include "commands/help/help_command.h"
#include "commands/help/process_help_viewer.h"
#include "help_protocol/viewer_arguments.h"
#include "message_box_catcher.h"

namespace tavrimo {
namespace {

// Tests the Help menu commands: RunHelpCommand with a recording viewer, and ProcessHelpViewer
// starting a real process. RecordingHelpViewer stores each WinHelp call and can return a chosen
// answer or throw HelpViewerError with a set message. MessageBoxCatcher gathers the boxes the
// command shows, so the tests check the box's text, icon, title, buttons and parent. The process
// tests start a recorder that writes its arguments to args.txt, then read that file and parse it
// back with ParseViewerArguments. init makes a fresh main window for every test.
class RecordingHelpViewer : public HelpViewer {
public:
    struct Call {
        QWidget* window;
        QByteArray helpFile;
        unsigned command;
        // Holds the 16-bit value the data pointer pointed at, or nullopt when the pointer was
        // null.
        std::optional<std::uint16_t> data;
    };

    bool WinHelp(QWidget* window, const QByteArray& helpFile, unsigned command, const void* data) override
    {
        // The override reads two bytes through the pointer, so a caller must pass at least a
        // 16-bit value.
        std::optional<std::uint16_t> value;
        if (data)
            value = *static_cast<const std::uint16_t*>(data);
        // The call is recorded before any throw, so a failing viewer still shows up as one call.
        calls.append({window, helpFile, command, value});
        if (failure)
            throw HelpViewerError(*failure);
        return answer;
    }

    // Filled in call order by every WinHelp call on this object.
    QList<Call> calls;
    // When set, every call throws HelpViewerError carrying this message.
    std::optional<std::string> failure;
    // The value WinHelp returns when it does not throw. The command does not look at it.
    bool answer = true;
};

// The exact text the command must show when it has no help file.
const QString kNoHelpText
    = QStringLiteral("Unable to display Help Contents. There is no Help associated with this project.");

// A stand-in for tavrimo-help that writes its arguments, one a line, to args.txt beside it.
QString WriteArgumentRecorder(const QTemporaryDir& dir)
{
#ifdef Q_OS_WIN
    // On Windows a prebuilt recorder program, named by TAVRIMO_ARGUMENT_RECORDER, is copied into
    // the directory. An empty result makes the caller's check fail.
    const QString copy = dir.filePath(QStringLiteral("recorder.exe"));
    return QFile::copy(QStringLiteral(TAVRIMO_ARGUMENT_RECORDER), copy) ? copy : QString();
#else
    const QString path = dir.filePath(QStringLiteral("recorder.sh"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The arguments go to args.tmp first and are then renamed to args.txt. args.txt therefore
    // appears only when complete, which the polling test relies on.
    script.write("#!/bin/sh\n"
                 "d=$(dirname \"$0\")\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/args.tmp\"\n"
                 "mv \"$d/args.tmp\" \"$d/args.txt\"\n");
    script.close();
    // The owner execute bit is required, or the process cannot be started.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
#endif
}

}  // namespace

class HelpCommandTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void handsTheHelpFileToTheViewer_data();
    void handsTheHelpFileToTheViewer();
    void withoutAHelpFileSaysSoAndCallsNothing_data();
    void withoutAHelpFileSaysSoAndCallsNothing();
    void aViewerThatCannotStartIsReported_data();
    void aViewerThatCannotStartIsReported();
    void choosingTwiceCallsTwice();

    void processViewerPassesTheRequest_data();
    void processViewerPassesTheRequest();
    void processViewerMissingProgramIsReported();

private:
    // Held as an optional so init can emplace a new window for each test, destroying the previous
    // one.
    std::optional<QWidget> mainWindow_;
};

void HelpCommandTest::init()
{
    // Asks Qt for its own dialogs instead of the platform's native ones.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    mainWindow_.emplace();
    // Not the default title, so the test sees which of the two a box uses.
    mainWindow_->setWindowTitle(QStringLiteral("Main Caption"));
}

void HelpCommandTest::handsTheHelpFileToTheViewer_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<bool>("viewerAnswer");
    QTest::newRow("contents") << kHelpContents << true;
    QTest::newRow("search") << kHelpPartialKey << true;
    // The viewer's own answer is not examined.
    QTest::newRow("contents, viewer says no") << kHelpContents << false;
    QTest::newRow("search, viewer says no") << kHelpPartialKey << false;
}

void HelpCommandTest::handsTheHelpFileToTheViewer()
{
    QFETCH(unsigned, command);
    QFETCH(bool, viewerAnswer);

    RecordingHelpViewer viewer;
    viewer.answer = viewerAnswer;
    test::MessageBoxCatcher catcher;
    // The help file name is given as a QString, while the viewer receives bytes; see the check on
    // call.helpFile below.
    RunHelpCommand(&*mainWindow_, viewer, QString::fromUtf8(kHelpFileName), command);

    QCOMPARE(viewer.calls.size(), 1);
    const RecordingHelpViewer::Call& call = viewer.calls.first();
    QCOMPARE(call.window, &*mainWindow_);
    // The viewer gets the name as 8-bit bytes, which must equal "TAVRIMO.HLP".
    QCOMPARE(call.helpFile, QByteArray("TAVRIMO.HLP"));
    QCOMPARE(call.command, command);
    // For both commands the data points at a 16-bit zero.
    QCOMPARE(call.data, std::optional<std::uint16_t>(0));
    QVERIFY(catcher.caught().isEmpty());
}

void HelpCommandTest::withoutAHelpFileSaysSoAndCallsNothing_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::newRow("contents") << kHelpContents;
    QTest::newRow("search") << kHelpPartialKey;
}

void HelpCommandTest::withoutAHelpFileSaysSoAndCallsNothing()
{
    QFETCH(unsigned, command);

    RecordingHelpViewer viewer;
    test::MessageBoxCatcher catcher;
    // An empty file name means there is no help file.
    RunHelpCommand(&*mainWindow_, viewer, QString(), command);

    QVERIFY(viewer.calls.isEmpty());
    QCOMPARE(catcher.caught().size(), 1);
    const test::CaughtMessageBox& box = catcher.caught().first();
    QCOMPARE(box.text, kNoHelpText);
    QCOMPARE(box.icon, QMessageBox::Information);
    // The no-help box uses the main window's caption, while the failure box below uses "Tavrimo".
    QCOMPARE(box.title, QStringLiteral("Main Caption"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.parent, &*mainWindow_);
}

void HelpCommandTest::aViewerThatCannotStartIsReported_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::newRow("contents") << kHelpContents;
    QTest::newRow("search") << kHelpPartialKey;
}

void HelpCommandTest::aViewerThatCannotStartIsReported()
{
    QFETCH(unsigned, command);

    RecordingHelpViewer viewer;
    // The error message must reach the player word for word.
    viewer.failure = "Cannot start the help viewer: gone fishing";
    test::MessageBoxCatcher catcher;
    RunHelpCommand(&*mainWindow_, viewer, QString::fromUtf8(kHelpFileName), command);

    QCOMPARE(viewer.calls.size(), 1);
    QCOMPARE(catcher.caught().size(), 1);
    const test::CaughtMessageBox& box = catcher.caught().first();
    QCOMPARE(box.text, QStringLiteral("Cannot start the help viewer: gone fishing"));
    QCOMPARE(box.title, QStringLiteral("Tavrimo"));
    // The failure box has no icon, unlike the Information icon of the no-help box.
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void HelpCommandTest::choosingTwiceCallsTwice()
{
    // The command neither caches nor skips a repeated request; both runs reach the viewer.
    RecordingHelpViewer viewer;
    test::MessageBoxCatcher catcher;
    RunHelpCommand(&*mainWindow_, viewer, QString::fromUtf8(kHelpFileName), kHelpContents);
    RunHelpCommand(&*mainWindow_, viewer, QString::fromUtf8(kHelpFileName), kHelpContents);
    QCOMPARE(viewer.calls.size(), 2);
    QVERIFY(catcher.caught().isEmpty());
}

void HelpCommandTest::processViewerPassesTheRequest_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expectedKeyword");

    const QByteArray noData(2, '\0');  // the 16-bit zero the menu commands pass
    QTest::newRow("contents") << kHelpContents << noData << QString();
    QTest::newRow("search, empty keyword") << kHelpPartialKey << noData << QString();
    // Six bytes including the terminating zero, so the keyword ends at that zero.
    QTest::newRow("search with a keyword") << kHelpPartialKey << QByteArray("delay\0", 6) << "delay";
    // Contents has no keyword, whatever the data holds.
    QTest::newRow("contents ignores data") << kHelpContents << QByteArray("delay\0", 6) << QString();
}

void HelpCommandTest::processViewerPassesTheRequest()
{
    QFETCH(unsigned, command);
    QFETCH(QByteArray, data);
    QFETCH(QString, expectedKeyword);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString recorder = WriteArgumentRecorder(dir);
    QVERIFY(!recorder.isEmpty());

    ProcessHelpViewer viewer(recorder);
    // WinHelp returns true once the process is started and does not wait for it to finish.
    QVERIFY(viewer.WinHelp(&*mainWindow_, "TAVRIMO.HLP", command, data.constData()));

    const QString argsPath = dir.filePath(QStringLiteral("args.txt"));
    // The recorder runs as a separate process, so the file is polled for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(argsPath), 10000);
    QFile args(argsPath);
    QVERIFY(args.open(QIODevice::ReadOnly));
    // The recorder writes one argument per line, read back here as UTF-8.
    QStringList arguments = QString::fromUtf8(args.readAll()).split(u'\n');
    arguments.removeLast();  // after the last line break

    // The parser expects a program name first, so "tavrimo-help" is prepended to the recorded
    // arguments.
    const ViewerArgumentsResult parsed = ParseViewerArguments(QStringList{"tavrimo-help"} + arguments);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.request.helpFile, QStringLiteral("TAVRIMO.HLP"));
    QCOMPARE(parsed.request.command, command);
    QCOMPARE(parsed.request.keyword, expectedKeyword);
}

void HelpCommandTest::processViewerMissingProgramIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // This path inside the temporary directory is never created, so starting it fails.
    const QString missing = dir.filePath(QStringLiteral("tavrimo-help"));

    ProcessHelpViewer viewer(missing);
    const std::uint16_t noData = 0;
    // Called directly, the viewer throws HelpViewerError, here with a null window.
    QVERIFY_THROWS_EXCEPTION(HelpViewerError, viewer.WinHelp(nullptr, "TAVRIMO.HLP", kHelpContents, &noData));

    // Through the command: the player reads why, under the default title.
    test::MessageBoxCatcher catcher;
    RunHelpCommand(&*mainWindow_, viewer, QString::fromUtf8(kHelpFileName), kHelpPartialKey);
    QCOMPARE(catcher.caught().size(), 1);
    const test::CaughtMessageBox& box = catcher.caught().first();
    QVERIFY2(box.text.contains(QStringLiteral("Cannot start the help viewer")), qPrintable(box.text));
    // The message names the program path that could not be started.
    QVERIFY2(box.text.contains(missing), qPrintable(box.text));
    QCOMPARE(box.title, QStringLiteral("Tavrimo"));
}

}  // namespace tavrimo

// QTEST_MAIN creates a QApplication, which the QWidget main window requires.
QTEST_MAIN(tavrimo::HelpCommandTest)
#include "help_command_test.moc"
