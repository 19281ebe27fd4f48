// Nothing the player composed is lost: Undo of Open gives back the file the
// earlier frames belonged to, Save keeps what a file held beyond a script,
// Open says when a file held no frames, frames never saved survive a close
// or a killed process, and Ctrl+Z reaches the frame list from the boxes.

#include <QProcess>
#include <QUndoStack>
#include <cstdio>

#include "app/rich_text_box.h"
#include "app_test_support.h"
#include "colour/coded_name.h"
#include "editing_steps.h"
#include "script/script_writer.h"

using namespace tavrimo;
namespace fs = std::filesystem;

namespace {

// Turns a filesystem path into the QString the file dialogs are answered with.
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// The watcher answers the Save As dialog with the file and lives only until the click has been
// handled.
void SaveAs(frmMain& window, const fs::path& file)
{
    test::ModalWatcher watcher(test::AnswerFileDialog(Q(file)));
    test::Click(window, "mnuFileSaveAs");
}

void Open(frmMain& window, const fs::path& file)
{
    test::ModalWatcher watcher(test::AnswerFileDialog(Q(file)));
    test::Click(window, "mnuFileOpen");
}

// Builds the bytes a saved script is expected to hold: the header of an empty BuildScript, then
// "set name" and "wait" with CR LF for each frame, e.g. {{"a","1"}} appends "set name a\r\nwait
// 1\r\n".
std::string Script(const std::vector<std::pair<std::string, std::string>>& frames)
{
    std::string bytes = BuildScript({}).bytes;
    for (const auto& [name, delay] : frames)
        bytes += "set name " + name + "\r\nwait " + delay + "\r\n";
    return bytes;
}

// The child of the killed-process test: three frames added, never saved,
// then it waits to be killed.
int AddThreeAndWait(const QString& unsavedFile)
{
    // Runs in a child process: the unsaved-frames file is set before Form_Load, so the three added
    // frames are written there.
    frmMain window;
    window.setUnsavedFramesFile(unsavedFile);
    window.Form_Load();
    window.show();
    // A failed step returns 2 before "ready" is printed, so the parent's wait for output fails.
    for (const char* step : {"add one/10", "add two/20", "add three/30"})
        if (!test::RunStep(window, QString::fromLatin1(step)))
            return 2;
    QCoreApplication::processEvents();
    // "ready" tells the parent the frames are in; the flush is needed because stdout to a pipe is
    // buffered.
    std::puts("ready");
    std::fflush(stdout);
    // The event loop keeps the child alive until the parent kills it.
    return QApplication::exec();
}

}  // namespace

// Each test starts with no unsaved-frames file, a fresh copy of the fixture configuration in game_
// and a newly opened window.
class DocumentTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    test::ShownWindow shown_;
    // A temporary folder used as the game folder for the whole run, so files written by one test
    // stay for the next.
    test::TempDir game_;

    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() const { return shown_.ui(); }
    // The unsaved-frames file lives in the isolated settings folder, so init can delete it before
    // every test.
    QString unsavedFile() const { return settingsDir_.filePath("unsaved-frames.json"); }

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init()
    {
        QFile::remove(unsavedFile());
        // Rewritten before every test, so no test sees another's changes to the configuration.
        test::WriteBytes(game_ / "wolfconfig_mp.cfg", test::Fixture("wolfconfig_mp.cfg"));
        QVERIFY(shown_.open());
    }
    void cleanup() { shown_.close(); }

    void undoOpen_givesBackTheEarlierFileToSave();
    void save_keepsWhatAFileHeldBeyondAScript_data();
    void save_keepsWhatAFileHeldBeyondAScript();
    void open_saysWhenAFileHoldsNoFrames();
    void ctrlZ_inTheNameBox_takesBackAnEffectWhenNothingWasTyped();
    void ctrlZ_inTheNameBox_undoesTypingFirst();
    void unsavedFrames_surviveAKilledProcess();
    void unsavedFrames_declined_orSaved_areForgotten();
};

void DocumentTest::undoOpen_givesBackTheEarlierFileToSave()
{
    RUN_STEP(window(), "add mine/10");
    // mine.cfg holds only "mine"; "more" is added after the save and left unsaved.
    SaveAs(window(), game_ / "mine.cfg");
    RUN_STEP(window(), "add more/20");
    const std::string theirs = Script({{"^1theirs", "5"}});
    test::WriteBytes(game_ / "theirs.cfg", theirs);
    Open(window(), game_ / "theirs.cfg");
    QCOMPARE(test::FramesText(window()), QStringLiteral("theirs/5"));

    // Undo of the Open brings back both frames and makes mine.cfg the current file again.
    RUN_STEP(window(), "undo");
    QCOMPARE(test::FramesText(window()), QStringLiteral("mine/10|more/20"));
    QCOMPARE(window().currentFile(), Q(game_ / "mine.cfg"));
    // Save writes to mine.cfg, and theirs.cfg is left byte for byte as it was.
    test::Click(window(), "mnuFileSave");
    QCOMPARE(test::ReadBytes(game_ / "theirs.cfg"), theirs);
    // The steps' names are expected with a ^1 code in front.
    QCOMPARE(test::ReadBytes(game_ / "mine.cfg"), Script({{"^1mine", "10"}, {"^1more", "20"}}));

    // Redo opens theirs.cfg again, as both the current file and the frames.
    RUN_STEP(window(), "redo");
    QCOMPARE(window().currentFile(), Q(game_ / "theirs.cfg"));
    QCOMPARE(test::FramesText(window()), QStringLiteral("theirs/5"));
}

// "kept" says whether a .bak holding the file's old bytes is expected after Save As.
void DocumentTest::save_keepsWhatAFileHeldBeyondAScript_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a player's autoexec") << QByteArray("seta name \"^1Me\"\r\nbind F5 \"say hi\"\r\n") << true;
    QTest::newRow("a script with a line of its own")
        << QByteArray::fromStdString(Script({{"a", "1"}}) + "// mine\r\n") << true;
    // Lines without the editor's header are still taken as more than a script.
    QTest::newRow("a script without its comment lines") << QByteArray("set name a\r\nwait 1\r\n") << true;
    // A file equal to a script the editor writes gets no backup.
    QTest::newRow("a script saved before") << QByteArray::fromStdString(Script({{"a", "1"}, {"b", "2"}})) << false;
    QTest::newRow("an empty file") << QByteArray() << false;
}

void DocumentTest::save_keepsWhatAFileHeldBeyondAScript()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, kept);
    const fs::path file = game_ / "autoexec.cfg";
    const fs::path backup = game_ / "autoexec.cfg.bak";
    // game_ lasts across rows, so a backup left by an earlier row is removed first.
    fs::remove(backup);
    test::WriteBytes(file, before.toStdString());
    RUN_STEP(window(), "add new/10");
    SaveAs(window(), file);

    // In every row the file ends up holding only the new script.
    QCOMPARE(test::ReadBytes(file), Script({{"^1new", "10"}}));
    QCOMPARE(fs::exists(backup), kept);
    if (kept) {
        QCOMPARE(test::ReadBytes(backup), before.toStdString());
        // The status tooltip names the backup file.
        QVERIFY2(ui().statusText->toolTip().contains("autoexec.cfg.bak"), qPrintable(ui().statusText->toolTip()));
        // Saved again, the file is the editor's script: the backup stays as it is.
        RUN_STEP(window(), "add newer/20");
        test::Click(window(), "mnuFileSave");
        QCOMPARE(test::ReadBytes(backup), before.toStdString());
    }
}

void DocumentTest::open_saysWhenAFileHoldsNoFrames()
{
    // The file holds a setting but no frames.
    test::WriteBytes(game_ / "autoexec.cfg", "seta name \"^1Me\"\r\n");
    Open(window(), game_ / "autoexec.cfg");
    QCOMPARE(window().frameCount(), 0);
    QVERIFY2(ui().statusText->toolTip().contains("No frames in autoexec.cfg"), qPrintable(ui().statusText->toolTip()));
    // A truly empty file opens silently.
    test::WriteBytes(game_ / "empty.cfg", "");
    Open(window(), game_ / "empty.cfg");
    QVERIFY(!ui().statusText->toolTip().contains("No frames"));
}

// Runs the rainbow effect through its dialog, then checks that Ctrl+Z in an untouched name box
// undoes the effect and Ctrl+Y redoes it.
void DocumentTest::ctrlZ_inTheNameBox_takesBackAnEffectWhenNothingWasTyped()
{
    RUN_STEP(window(), "add first/10");
    QVERIFY(window().ShowCodedName("^1Wolf"));
    test::ModalWatcher watcher([](QWidget* modal) {
        // The OK click is queued so that it runs inside the dialog's own event loop, after it has
        // opened.
        auto* ok = modal->findChild<QPushButton*>("cmdOK");
        if (ok)
            QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
    });
    window().findChild<QAction*>("mnuEffectsRainbowCycle")->trigger();
    // The effect's frames arrive after the dialog closes, so the count is polled.
    QTRY_VERIFY(window().frameCount() > 1);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    ui().rtName->setFocus();
    // Nothing was typed in the box, so Ctrl+Z reaches the frame list and removes the effect's
    // frames.
    QTest::keyClick(ui().rtName, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window().frameCount(), 1);
    QTest::keyClick(ui().rtName, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(window().frameCount() > 1);
}

// With typing in the box, the first Ctrl+Z takes back the letter and the second one the added
// frame.
void DocumentTest::ctrlZ_inTheNameBox_undoesTypingFirst()
{
    RUN_STEP(window(), "add first/10");
    ui().rtName->setFocus();
    QTest::keyClicks(ui().rtName, "x");
    const QString typed = ui().rtName->Text();
    QTest::keyClick(ui().rtName, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window().frameCount(), 1);  // the typing went, not the frame
    QVERIFY(ui().rtName->Text() != typed);
    QTest::keyClick(ui().rtName, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window().frameCount(), 0);
    // The Edit menu always acts on the frame list.
    window().findChild<QAction*>("mnuEditRedo")->trigger();
    QCOMPARE(window().frameCount(), 1);
}

// Starts this same binary in child mode, waits for "ready", kills it, then opens a new window on
// the same unsaved-frames file and expects the three frames back.
void DocumentTest::unsavedFrames_surviveAKilledProcess()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--add-three-and-wait"), unsavedFile(), settingsDir_.path()});
    QVERIFY(child.waitForStarted());
    // Waits up to 60 s for the child's first output.
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("ready"));
    child.kill();  // SIGKILL: nothing runs on its way out
    QVERIFY(child.waitForFinished());

    shown_.close();
    frmMain window;
    window.setUnsavedFramesFile(unsavedFile());
    // Records the restore question that opens as the window is shown.
    test::ModalWatcher watcher;
    window.Form_Load();
    window.show();
    QTRY_COMPARE(watcher.messages, QStringList{"Restore the 3 frames you had not saved?"});
    QTRY_COMPARE(test::FramesText(window), QStringLiteral("one/10|two/20|three/30"));
    // The restored frames count as unsaved, so the unsaved-frames file is kept.
    QVERIFY(window.document().isModified());  // still not saved: still kept
    QVERIFY(QFile::exists(unsavedFile()));
}

// Checks that saving removes the unsaved-frames file, closing keeps it, and answering No to the
// restore question removes it.
void DocumentTest::unsavedFrames_declined_orSaved_areForgotten()
{
    window().setUnsavedFramesFile(unsavedFile());
    RUN_STEP(window(), "add one/10");
    // The file appears after the change; its write is waited for rather than assumed at once.
    QTRY_VERIFY(QFile::exists(unsavedFile()));
    SaveAs(window(), game_ / "one.cfg");
    QTRY_VERIFY(!QFile::exists(unsavedFile()));
    RUN_STEP(window(), "add two/20");
    QTRY_VERIFY(QFile::exists(unsavedFile()));
    window().close();  // closing asks nothing and keeps them
    QVERIFY(QFile::exists(unsavedFile()));
    shown_.close();

    frmMain window;
    window.setUnsavedFramesFile(unsavedFile());
    window.Form_Load();
    // Every 5 ms the timer presses No on any message box that is open, which here is the restore
    // question.
    QTimer decline;
    decline.setInterval(5);
    QObject::connect(&decline, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No)->click();
    });
    decline.start();
    window.show();
    // Declining deletes the file and loads no frames.
    QTRY_VERIFY(!QFile::exists(unsavedFile()));
    QCOMPARE(window.frameCount(), 0);
}

// With four arguments and the child flag, this runs AddThreeAndWait; otherwise it runs
// DocumentTest.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--add-three-and-wait") {
        // The child uses INI settings in the parent's settings folder, passed as the third
        // argument, so both processes share the same isolated settings.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromLocal8Bit(argv[3]));
        return AddThreeAndWait(QString::fromLocal8Bit(argv[2]));
    }
    DocumentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "document_test.moc"
