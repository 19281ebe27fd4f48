// The commands of the menu bar and the toolbar in the real window: the whole
// road from composing to saving, opening and copying, the failures each
// command reports, the toolbar's routing, the View toggles and Exit.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/window_settings.h"
#include "app_test_support.h"
#include "base/twips.h"
#include "colour/name_document.h"
#include "commands/common_dialog.h"
#include "commands/help/help_viewer.h"
#include "commands/image_list.h"
#include "script/script_reader.h"

using namespace tavrimo;
namespace fs = std::filesystem;

namespace {

// Turns a filesystem path into the QString form used to answer the file dialog and to compare with
// window().currentFile(), by way of the path's narrow string().
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// A file of exactly this name: on Windows, "WOLFCONFIG_MP.cfg" exists as soon
// as wolfconfig_mp.cfg does, being the same file.
bool ExistsAsNamed(const fs::path& path)
{
    // A missing parent directory, as in the "gone/wave.cfg" row, means no file can be there;
    // checking first also keeps directory_iterator from throwing on a directory that does not
    // exist.
    if (!fs::is_directory(path.parent_path()))
        return false;
    // Compares each listed filename exactly, so on a case-insensitive file system, where
    // fs::exists would be true for any spelling, only the spelling the directory actually lists
    // counts.
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path()))
        if (entry.path().filename() == path.filename())
            return true;
    return false;
}

// Records each WinHelp call as one line: the window's object name, the help file, the command in
// hexadecimal and the 16-bit value that data points to. It reports success without showing
// anything, so the help test can compare the calls in order.
class RecordingHelpViewer : public HelpViewer {
public:
    QStringList calls;
    bool WinHelp(QWidget* window, const QByteArray& helpFile, unsigned command, const void* data) override
    {
        // Reads data as a quint16, so every caller must pass a pointer to at least two readable
        // bytes. Because the command is printed in base 16, an expected "105" is the command
        // 0x105.
        calls << QStringLiteral("%1 %2 %3 %4")
                     .arg(window ? window->objectName() : QString(), QString::fromLatin1(helpFile))
                     .arg(command, 0, 16)
                     .arg(*static_cast<const quint16*>(data));
        return true;
    }
};

}  // namespace

// Drives one shown main window per test. init opens it, makes a new temporary game directory with
// a copy of the wolfconfig_mp.cfg fixture and clears the clipboard. cleanup closes the window and
// drops the directory, so each case starts with an empty editor, the fixture configuration and an
// empty clipboard.
class CommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    // Opened again in every init and closed in every cleanup, so no frames or box text carry over
    // from one case to the next.
    test::ShownWindow shown_;
    // Held by pointer so that cleanup can release each case's directory and init can make a new
    // one.
    std::unique_ptr<test::TempDir> game_;

    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() const { return shown_.ui(); }
    // Joins a file name onto the current game directory. It is only valid between init and
    // cleanup, while game_ is set.
    fs::path Game(const char* name) const { return *game_ / name; }

    // Sets the name box with the colour of the name's last run as the typing colour, or black for
    // an empty name, then sets the delay box and clicks Add. This is the same path a player takes,
    // so each call normally adds one frame.
    void Compose(const ColouredText& name, const QString& delay)
    {
        ui().rtName->setColouredText(name, name.empty() ? kBlack : name.back().colour);
        ui().rtDelay->SetText(delay);
        test::Click(window(), "addButton");
    }

    // Builds the two frames most tests start from: "ab" in red and "cd" in green with delay 10,
    // then "x\y" in blue with delay 25. Saved, these read ^1ab^2cd and ^4x\y. The name box keeps
    // the last name, so a copy afterwards gives ^4x\y.
    void ComposeTwoFrames()
    {
        Compose(test::Coloured({{"ab", test::kRed}, {"cd", test::kGreen}}), "10");
        Compose(test::Coloured({{"x\\y", test::kBlue}}), "25");
    }

    // Finds the toolbar action whose data() holds the key, which is the key the toolbar routes
    // clicks by. Returns null when no action carries that key.
    QAction* ToolbarButton(const QString& key)
    {
        for (QAction* action : ui().tbToolBar->actions())
            if (action->data().toString() == key)
                return action;
        return nullptr;
    }
    // A click on the toolbar's button, which the toolbar routes by its key.
    void ClickToolbarButton(const QString& key)
    {
        // Clicks the button widget rather than triggering the action, so the toolbar's own click
        // routing runs. A failing QVERIFY here returns only from this helper, but the failure is
        // still recorded for the test.
        auto* button = qobject_cast<QToolButton*>(ui().tbToolBar->widgetForAction(ToolbarButton(key)));
        QVERIFY(button);
        button->click();
    }

private slots:
    // Hands the temporary settingsDir_ to test::IsolateSettings once for the whole run, before any
    // window opens.
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init()
    {
        // QtTest calls init before each test function and before each data row. Rewriting the
        // fixture restores a configuration that an earlier case changed, removed or made
        // read-only. Clearing the clipboard keeps an earlier copy from satisfying a later
        // clipboard check.
        QVERIFY(shown_.open());
        game_ = std::make_unique<test::TempDir>();
        test::WriteBytes(Game("wolfconfig_mp.cfg"), test::Fixture("wolfconfig_mp.cfg"));
        QGuiApplication::clipboard()->clear();
    }
    void cleanup()
    {
        // Closes the window first, then releases the case's game directory.
        shown_.close();
        game_.reset();
    }

    // Each _data function fills the rows that QtTest runs its namesake with, one row at a time,
    // with init and cleanup around each row.
    void wholeRoad();
    void saveAs_cancelledWritesNothing();
    void save_reportsEveryFailure_data();
    void save_reportsEveryFailure();
    void save_refusesWhatTheGameCannotRun_data();
    void save_refusesWhatTheGameCannotRun();
    void save_tellsWhenTheGameLooksForAnotherFile();
    void open_failuresLeaveTheEditorEmpty_data();
    void open_failuresLeaveTheEditorEmpty();
    void open_previewShowsTheFirstFrameAtOnce();
    void open_storesWhatTheBoxesWouldHave_data();
    void open_storesWhatTheBoxesWouldHave();
    void copy_putsTheCodedNameOnTheClipboard();
    void copy_failureIsReportedFromTheMenuOnly();
    void menus_data();
    void menus();
    void menus_reachableByAccessLetters_data();
    void menus_reachableByAccessLetters();
    void menus_accessLettersAreUnique();
    void shortcuts_workWhileATextBoxHasTheFocus();
    void toolbar_buttons();
    void toolbar_runsTheMenuHandlers();
    void viewToggles_hideAndShowTheBars();
    void exit_closesLikeTheCloseButton();
    void help_handsTheHelpFileToTheViewer();
    void about_showsTheDialogModally();
};

// Takes the same two frames through Save As, New, Open, Save and Copy, checking the files written,
// the boxes, the list and which dialogs were asked at every step.
void CommandsTest::wholeRoad()
{
    ComposeTwoFrames();
    const fs::path script = Game("wave.cfg");
    QStringList dialogs;
    {
        // The dialog is answered with the script's path and logged as "title | filter". The
        // watcher collects any message box, and none of these steps may show one.
        test::ModalWatcher watcher(test::AnswerFileDialog(Q(script), &dialogs));
        test::Click(window(), "mnuFileSaveAs");
        QVERIFY(watcher.messages.isEmpty());
    }
    QCOMPARE(dialogs, QStringList{"Save As | Config Files (*.cfg)"});
    QCOMPARE(window().currentFile(), Q(script));
    const std::string written = test::ReadBytes(script);
    // Only the part from the first "set name" on is compared. Each frame becomes a set name line
    // with its colour codes followed by a wait line, both CRLF-ended, and the backslash is written
    // as it stands.
    QCOMPARE(written.substr(written.find("set name")),
             std::string("set name ^1ab^2cd\r\nwait 10\r\nset name ^4x\\y\r\nwait 25\r\n"));
    const std::string config = test::ReadBytes(Game("wolfconfig_mp.cfg"));
    // Saving appends a bind line for the default key F3 at the end of the configuration, naming
    // the script as chosen. The temporary configuration file must be gone afterwards.
    QVERIFY(config.ends_with("\r\nbind F3 \"exec wave.cfg\"\r\n"));
    QVERIFY(!fs::exists(Game("wonfconfig_mp_tvm.cfg")));

    test::Click(window(), "mnuFileNew");
    QCOMPARE(window().frameCount(), 0);
    {
        test::ModalWatcher watcher(test::AnswerFileDialog(Q(script), &dialogs));
        // New has just emptied the list, so the two frames counted below can only come from the
        // file.
        test::Click(window(), "mnuFileOpen");
        QVERIFY(watcher.messages.isEmpty());
    }
    QCOMPARE(dialogs.last(), QStringLiteral("Open | All Files (*.*)"));
    QCOMPARE(window().frameCount(), 2);
    // Each stored nameRtf, read back as a name document, must give the same colour runs the script
    // lines had, so Open rebuilds exactly what Save wrote.
    QCOMPARE(test::DigitRuns(ReadNameDocument(window().frames().frame(1).nameRtf).text), QStringLiteral("1ab2cd"));
    QCOMPARE(test::DigitRuns(ReadNameDocument(window().frames().frame(2).nameRtf).text), QStringLiteral("4x\\y"));
    QCOMPARE(window().frames().frame(1).delayText, std::string("10"));
    QCOMPARE(window().frames().frame(2).delayText, std::string("25"));
    QCOMPARE(test::DelayItems(window()), (QStringList{"10", "25"}));
    QCOMPARE(ui().rtName->Text(), QStringLiteral("x\\y"));  // the last name read
    QCOMPARE(ui().rtDelay->Text(), QStringLiteral("25"));

    // Save after Open writes back without a dialog, the same bytes.
    test::WriteBytes(script, "stale");
    {
        // Writing "stale" over the script proves that Save really writes. The empty dialog answer
        // and a dialog count still at two show that Save used currentFile without asking.
        test::ModalWatcher watcher(test::AnswerFileDialog({}, &dialogs));
        test::Click(window(), "mnuFileSave");
        QVERIFY(watcher.messages.isEmpty());
    }
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(test::ReadBytes(script), written);
    const std::string again = test::ReadBytes(Game("wolfconfig_mp.cfg"));
    // find and rfind landing on the same position means the bind line appears only once, so saving
    // the same script again adds no second bind.
    QCOMPARE(again.find("exec wave.cfg"), again.rfind("exec wave.cfg"));

    test::Click(window(), "mnuEditCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("^4x\\y"));
}

// An empty dialog answer is a cancel: no current file is set, the configuration is byte-for-byte
// unchanged and no message appears.
void CommandsTest::saveAs_cancelledWritesNothing()
{
    ComposeTwoFrames();
    const std::string before = test::ReadBytes(Game("wolfconfig_mp.cfg"));
    QStringList dialogs;
    test::ModalWatcher watcher(test::AnswerFileDialog({}, &dialogs));
    test::Click(window(), "mnuFileSave");  // no current file: Save As asks
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(window().currentFile(), QString());
    QCOMPARE(test::ReadBytes(Game("wolfconfig_mp.cfg")), before);
    // One entry is left, the fixture configuration, so neither a script nor a temporary file was
    // created.
    QCOMPARE(std::distance(fs::directory_iterator(game_->path()), {}), 1);
    QVERIFY(watcher.messages.isEmpty());
}

// Rows where saving fails. scriptWritten and configChanged say which steps still took place. In
// the first five rows the script is written and then the configuration step refuses or fails; in
// the last three nothing is written at all.
void CommandsTest::save_reportsEveryFailure_data()
{
    QTest::addColumn<QString>("scriptName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<QString>("message");  // a part of it
    QTest::addColumn<bool>("scriptWritten");
    QTest::addColumn<bool>("configChanged");
    QTest::newRow("no configuration") << "wave.cfg"
                                      << "F3"
                                      << "noconfig"
                                      << "Could not update the WolfConfig_mp.cfg file." << true << false;
    QTest::newRow("read-only configuration") << "wave.cfg"
                                             << "F3"
                                             << "readonly"
                                             << "Could not update the WolfConfig_mp.cfg file." << true << false;
    // A key made only of blanks counts as empty.
    QTest::newRow("empty key") << "wave.cfg"
                               << "  "
                               << ""
                               << "activation key is empty" << true << false;
    // In the configuration, "F3;quit" would have the game quit at every start.
    QTest::newRow("key with ;") << "wave.cfg"
                                << "F3;quit"
                                << ""
                                << "in the activation key \"F3;quit\", \";\" ends the game's command" << true << false;
    QTest::newRow("key of two words") << "wave.cfg"
                                      << "F 3"
                                      << ""
                                      << "as more than one word" << true << false;
    // On a case-insensitive file system this name is the configuration itself, and ExistsAsNamed
    // keeps that file from counting as a written script.
    QTest::newRow("named like the configuration") << "WOLFCONFIG_MP.cfg"
                                                  << "F3"
                                                  << ""
                                                  << "cannot be named wolfconfig_mp.cfg" << false << false;
    QTest::newRow("named like the temporary file") << "wonfconfig_mp_tvm.cfg"
                                                   << "F3"
                                                   << ""
                                                   << "cannot be named" << false << false;
    // The chosen directory does not exist, so the script cannot be created and the configuration
    // is not reached.
    QTest::newRow("directory missing") << "gone/wave.cfg"
                                       << "F3"
                                       << ""
                                       << "Could not write the script file" << false << false;
}

void CommandsTest::save_reportsEveryFailure()
{
    QFETCH(QString, scriptName);
    QFETCH(QString, key);
    QFETCH(QString, prepare);
    QFETCH(QString, message);
    QFETCH(bool, scriptWritten);
    QFETCH(bool, configChanged);

    if (prepare == "noconfig")
        fs::remove(Game("wolfconfig_mp.cfg"));
    // Replacing all permission bits with owner_read leaves the configuration readable but not
    // writable, so the update step fails after the script is written.
    if (prepare == "readonly")
        fs::permissions(Game("wolfconfig_mp.cfg"), fs::perms::owner_read, fs::perm_options::replace);
    // An empty string stands in for "before" when the noconfig row has removed the file; the
    // comparison below is skipped in that case.
    const std::string before = fs::exists(Game("wolfconfig_mp.cfg")) ? test::ReadBytes(Game("wolfconfig_mp.cfg")) : "";
    ComposeTwoFrames();
    ui().activationKey->setText(key);
    const fs::path script = game_->path() / scriptName.toStdString();

    // The same failure shows from the menu and from the toolbar alike.
    for (const char* route : {"menu", "toolbar"}) {
        test::ModalWatcher watcher(test::AnswerFileDialog(Q(script)));
        if (QString(route) == "menu") {
            ui().mnuFileSaveAs->trigger();
        } else {
            fs::remove(script);
            ClickToolbarButton("Save");
        }
        // Exactly one message box per pass, titled with the program's name, carrying the row's
        // text somewhere in it.
        QCOMPARE(watcher.messages.size(), 1);
        QVERIFY2(watcher.messages.first().contains(message), qPrintable(watcher.messages.first()));
        QCOMPARE(watcher.titles.first(), QStringLiteral("Tavrimo"));
        QCOMPARE(ExistsAsNamed(script), scriptWritten);
        // configChanged can only be checked while the configuration exists. When it was removed,
        // the extra check is that no temporary file appeared either.
        if (fs::exists(Game("wolfconfig_mp.cfg")))
            QCOMPARE(test::ReadBytes(Game("wolfconfig_mp.cfg")) != before, configChanged);
        if (prepare == "noconfig")
            QVERIFY(!fs::exists(Game("wonfconfig_mp_tvm.cfg")));
    }
}

// Rows the game could not run, so Save As must refuse before touching any file; message lists the
// pieces that must appear in the text.
void CommandsTest::save_refusesWhatTheGameCannotRun_data()
{
    QTest::addColumn<QString>("scriptName");
    QTest::addColumn<QString>("name");  // frame 2's, in blue; frame 1 is "ab" in red
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QStringList>("message");  // parts of it
    // Messages name the frame by its number and by its coded name in brackets. Frame 2 is blue, so
    // its coded name begins ^4.
    const QString frame2 = QStringLiteral("Frame 2 (^4");
    QTest::newRow("name with ;") << "wave.cfg"
                                 << "a;kill"
                                 << "10" << QStringList{frame2 + "a;kill)", "\";\" ends the game's command"};
    QTest::newRow("name with //") << "wave.cfg"
                                  << "a//b"
                                  << "10" << QStringList{frame2 + "a//b)", "\"//\" starts a comment"};
    // 254 n's plus the two bytes of "^4" make a 256-byte name. The message quotes only its first
    // 58 characters, followed by "...".
    QTest::newRow("256-byte name") << "wave.cfg" << QString(254, 'n') << "10"
                                   << QStringList{frame2 + QString(58, 'n') + "...)", "256 characters long",
                                                  "crashes the game"};
    QTest::newRow("delay with ;") << "wave.cfg"
                                  << "ab"
                                  << "10;quit" << QStringList{frame2 + "ab)", "in its delay \"10;quit\""};
    QTest::newRow("file name with a blank") << "my wave.cfg"
                                            << "ab"
                                            << "10" << QStringList{"\"my wave.cfg\"", "with a blank", "Save As"};
    QTest::newRow("file name with ;") << "a;b.cfg"
                                      << "ab"
                                      << "10" << QStringList{"\"a;b.cfg\"", "semicolon"};
#ifndef Q_OS_WIN
    // Linux keeps the name's UTF-8 bytes, which the game's bind line cannot name.
    QTest::newRow("file name with \u00E9")
        << QStringLiteral("caf\u00E9.cfg") << "ab"
        << "10" << QStringList{QStringLiteral("\"caf\u00E9.cfg\""), "beyond plain ASCII"};
#endif
    // Sixty w's plus ".cfg" make 64 characters, exactly the length the message names.
    QTest::newRow("file name of 64 bytes") << QString(60, 'w') + ".cfg"
                                           << "ab"
                                           << "10" << QStringList{"of 64 characters or more"};
}

// The message names the frame or the file, and nothing is touched: no
// script, no change to the configuration, no temporary file.
void CommandsTest::save_refusesWhatTheGameCannotRun()
{
    // Frame 2 is built one character at a time, each QChar narrowed to a char in blue, so the
    // ASCII rows pass unchanged. Save As is then answered with the row's file name inside the game
    // directory.
    QFETCH(QString, scriptName);
    QFETCH(QString, name);
    QFETCH(QString, delay);
    QFETCH(QStringList, message);

    const std::string config = test::ReadBytes(Game("wolfconfig_mp.cfg"));
    Compose(test::Coloured({{"ab", test::kRed}}), "10");
    ColouredText blue;
    for (QChar c : name)
        blue.push_back({static_cast<char>(c.unicode()), test::kBlue});
    Compose(blue, delay);
    QCOMPARE(window().frameCount(), 2);
    const QString script = QDir(Q(game_->path())).filePath(scriptName);

    test::ModalWatcher watcher(test::AnswerFileDialog(script));
    test::Click(window(), "mnuFileSaveAs");
    QCOMPARE(watcher.messages.size(), 1);
    for (const QString& part : message)
        QVERIFY2(watcher.messages.first().contains(part), qPrintable(watcher.messages.first()));
    // Every refusal ends with "Nothing was saved." The listing, hidden files included, must hold
    // only the configuration, so neither a script nor a temporary file was left, and both frames
    // stay for the player to edit.
    QVERIFY(watcher.messages.first().contains("Nothing was saved."));
    QCOMPARE(test::ReadBytes(Game("wolfconfig_mp.cfg")), config);
    QCOMPARE(QDir(Q(game_->path())).entryList(QDir::Files | QDir::Hidden), QStringList{"wolfconfig_mp.cfg"});
    QCOMPARE(window().frameCount(), 2);  // the frames stay for the player to change
}

// The game's exec adds ".cfg" to a name without a dot: the script is saved
// and bound as typed, and the player learns why the key will not play it.
void CommandsTest::save_tellsWhenTheGameLooksForAnotherFile()
{
    // The first pass saves "wave" and the second "wave.cfg". Each appends its own bind line, and
    // only the end of the configuration is checked, so each pass sees its own line last.
    ComposeTwoFrames();
    for (const QString& name : {QStringLiteral("wave"), QStringLiteral("wave.cfg")}) {
        const fs::path script = game_->path() / name.toStdString();
        test::ModalWatcher watcher(test::AnswerFileDialog(Q(script)));
        test::Click(window(), "mnuFileSaveAs");
        QVERIFY(fs::exists(script));
        const std::string config = test::ReadBytes(Game("wolfconfig_mp.cfg"));
        QVERIFY(config.ends_with("bind F3 \"exec " + name.toStdString() + "\"\r\n"));
        // Only the dotless name draws the message. The script is still written and bound as typed.
        if (name == "wave") {
            QCOMPARE(watcher.messages.size(), 1);
            QVERIFY2(watcher.messages.first().contains("will look for \"wave.cfg\", not for \"wave\""),
                     qPrintable(watcher.messages.first()));
        } else {
            QVERIFY(watcher.messages.isEmpty());
        }
    }
}

// The "missing" row is a marker, not file content. The other rows are a list of 101 frames, one
// name of 32767 x's without a line end, and an empty file, which empties the editor without any
// message.
void CommandsTest::open_failuresLeaveTheEditorEmpty_data()
{
    QTest::addColumn<QByteArray>("content");  // "missing": no such file
    QTest::addColumn<bool>("reported");
    QByteArray tooMany;
    for (int i = 0; i < 101; ++i)
        tooMany += "set name ^1a\r\nwait 1\r\n";
    QTest::newRow("missing file") << QByteArray("missing") << true;
    QTest::newRow("more than 100 frames") << tooMany << true;
    // The name alone is 32767 bytes and never ends, so reading fails on its length.
    QTest::newRow("a name too long") << "set name " + QByteArray(32767, 'x') << true;
    QTest::newRow("empty file") << QByteArray() << false;
}

void CommandsTest::open_failuresLeaveTheEditorEmpty()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, reported);
    ComposeTwoFrames();
    const fs::path script = Game("in.cfg");
    // Any other content is written exactly as given, including the empty row.
    if (content != "missing")
        test::WriteBytes(script, content.toStdString());
    // A missing file: one removed after it was chosen.
    if (content == "missing")
        test::WriteBytes(script, "set name x\r\nwait 1\r\n");
    // For the missing row the callback removes the file while the dialog is being answered, so the
    // path is chosen but is gone by the time it is read.
    test::ModalWatcher watcher(test::AnswerFileDialog(Q(script), nullptr, [&] {
        if (content == "missing")
            fs::remove(script);
    }));
    test::Click(window(), "mnuFileOpen");
    // Every row, including the empty file, leaves no frames, no delay items and a list of one
    // empty line, while currentFile still names the chosen path.
    QCOMPARE(window().frameCount(), 0);
    QCOMPARE(test::DelayItems(window()), QStringList());
    QCOMPARE(test::ListLines(window()), QStringList{QString()});
    QCOMPARE(window().currentFile(), Q(script));
    // The reason, on a line below, is the file commands' own test.
    QCOMPARE(watcher.messages.size(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(watcher.messages.first().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Could not read file."));
    QCOMPARE(ui().statusText->text(), QStringLiteral("Status"));  // the empty name box warns of nothing
    QCOMPARE(ui().rtShow->Text(), QString());
}

void CommandsTest::open_previewShowsTheFirstFrameAtOnce()
{
    // The very long delay keeps the preview on "long", so the check below can only pass once Open
    // has replaced it.
    Compose(test::Coloured({{"long", test::kRed}}), "99999999");
    QTRY_COMPARE(ui().rtShow->Text(), QStringLiteral("long"));
    const fs::path script = Game("in.cfg");
    // The last frame halts there: a sampled short loop could miss "two".
    test::WriteBytes(script, "set name ^1one\r\nwait 1\r\nset name ^2two\r\nwait 99999999\r\n");
    test::ModalWatcher watcher(test::AnswerFileDialog(Q(script)));
    test::Click(window(), "mnuFileOpen");
    // Right after Open the preview already shows the first frame; the second appears only when the
    // preview's timer advances.
    QCOMPARE(window().frameCount(), 2);
    // Drawn as it arrives, then the next frame by the preview's own timer.
    QCOMPARE(ui().rtShow->Text(), QStringLiteral("one"));
    QTRY_COMPARE(ui().rtShow->Text(), QStringLiteral("two"));
}

// Open puts only the last name and delay into the boxes; every frame must
// still be what replaying each line through the boxes and Add would store.
void CommandsTest::open_storesWhatTheBoxesWouldHave_data()
{
    // Open fills only the last name and delay into the boxes, so each row checks that the stored
    // frames, list and boxes match a replay of the same lines typed into a second window.
    QTest::addColumn<QByteArray>("script");
    // Every byte value from 1 to 255 except the line feed that would end the line; byte 0 is left
    // out because the loop starts at 1.
    QByteArray everyByte = "set name ^1";
    for (int byte = 1; byte < 256; ++byte)
        if (byte != '\n')
            everyByte += char(byte);
    QByteArray tooMany;
    // 101 frames with colour codes cycling from 1 to 9 through i % 9, each carrying its index, one
    // more than the list takes.
    for (int i = 0; i < 101; ++i)
        tooMany += "set name ^" + QByteArray::number(1 + i % 9) + "f" + QByteArray::number(i) + "\r\nwait 1\r\n";
    QTest::newRow("colours") << QByteArray("set name ^1ab^2cd\r\nwait 10\r\nset name ^5x^9y^7\r\nwait 25\r\n");
    QTest::newRow("every byte in a name") << everyByte + "\r\nwait 1\r\n";
    QTest::newRow("a carriage return in a name and a delay") << QByteArray("set name ^1a\rb\r\nwait 1\rx\r\n");
    // Blanks, a tab, a fraction and trailing words, then a bare wait: whatever Open makes of them
    // must equal what the delay box makes.
    QTest::newRow("odd delays") << QByteArray("set name a\r\nwait \t 7.5 abc\r\nset name b\r\nwait\r\n");
    QTest::newRow("an empty name in a colour") << QByteArray("set name ^2\r\nwait 1\r\n");
    QTest::newRow("two names before a wait") << QByteArray("set name ^1one\r\nset name ^2two\r\nwait 3\r\n");
    QTest::newRow("a wait with no name before it") << QByteArray("wait 4\r\nset name ^3x\r\nwait 5\r\nwait 6\r\n");
    QTest::newRow("a name left after the last wait") << QByteArray("set name ^1a\r\nwait 4\r\nset name ^6b^2\r\n");
    // A valid frame followed by an endless 32767-byte name, so Open fails partway through the
    // file.
    QTest::newRow("a name too long") << QByteArray("set name ^1a\r\nwait 9\r\nset name " + QByteArray(32767, 'x'));
    QTest::newRow("more than 100 frames") << tooMany;
}

void CommandsTest::open_storesWhatTheBoxesWouldHave()
{
    QFETCH(QByteArray, script);
    const fs::path file = Game("in.cfg");
    test::WriteBytes(file, script.toStdString());
    // Both windows start with 12 in the delay box, so any delay that Open leaves untouched
    // compares alike.
    ui().rtDelay->SetText("12");
    test::ModalWatcher watcher(test::AnswerFileDialog(Q(file)));
    test::Click(window(), "mnuFileOpen");

    // The same script, line by line through the name box, the delay box and Add.
    frmMain replayed;
    const test::Controls other(replayed);
    replayed.Form_Load();
    other.rtDelay->SetText("12");
    // Every callback acts through the replayed window's own controls, so each stored frame is
    // whatever the name box, the delay box and Add make of that line.
    class Boxes final : public ScriptSink {
    public:
        explicit Boxes(frmMain& window) : window_(window) {}
        bool ShowCodedName(std::string_view name) override { return window_.ShowCodedName(name); }
        void SetDelayText(std::string_view delay) override
        {
            test::Controls(window_).rtDelay->SetText(ToQString(delay));
        }
        // A click on Add; a full list refuses it (the watcher answers its message).
        bool AddFrame() override
        {
            // Reports whether the frame count grew, so an Add refused by a full list reads as
            // false.
            const int before = window_.frameCount();
            test::Click(window_, "addButton");
            return window_.frameCount() > before;
        }

    private:
        frmMain& window_;
    } boxes(replayed);
    // New first, so the replay starts empty. When ReadScript reports failure, New runs again,
    // matching the empty editor that a failed Open leaves behind.
    test::Click(replayed, "mnuFileNew");
    if (!ReadScript(file, boxes).ok())
        test::Click(replayed, "mnuFileNew");

    // Frame counts must match first, because the loop below indexes both lists by the real
    // window's count, from 1.
    QCOMPARE(window().frames().frames().size(), replayed.frames().frames().size());
    for (int i = 1; i <= window().frameCount(); ++i) {
        QCOMPARE(window().frames().frame(i).nameRtf, replayed.frames().frame(i).nameRtf);
        QCOMPARE(window().frames().frame(i).delayText, replayed.frames().frame(i).delayText);
    }
    QCOMPARE(test::ListLines(window()), test::ListLines(replayed));
    QCOMPARE(test::DelayItems(window()), test::DelayItems(replayed));
    // The name box and the delay box must also end the same after the script's last line.
    QCOMPARE(ui().rtName->TextRTF(), other.rtName->TextRTF());
    QCOMPARE(ui().rtDelay->Text(), other.rtDelay->Text());
}

void CommandsTest::copy_putsTheCodedNameOnTheClipboard()
{
    // The Latin-1 byte 0xE9 is é. A red run then a black one code as ^1 and ^8; é comes out as
    // U+00E9, and the backslash and slash pass through unchanged.
    ui().rtName->setColouredText(test::Coloured({{"J\xE9r", test::kRed}, {"\\o/", kBlack}}), kBlack);
    QGuiApplication::clipboard()->setText("old");
    ui().mnuEditCopy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("^1J\u00E9r^8\\o/"));
    // The name box is copied directly, without adding a frame.
    QCOMPARE(window().frameCount(), 0);  // what is copied need not be a frame
}

// 33000 characters are longer than the 32767-character name that Open already rejects. The
// toolbar's Copy fails silently and the menu's Copy shows one message; both leave the clipboard
// empty rather than keeping "old".
void CommandsTest::copy_failureIsReportedFromTheMenuOnly()
{
    ui().rtName->SetText(QString(33000, 'x'));
    {
        test::ModalWatcher watcher;
        QGuiApplication::clipboard()->setText("old");
        ClickToolbarButton("Copy");
        QVERIFY(watcher.messages.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
    test::ModalWatcher watcher;
    ui().mnuEditCopy->trigger();
    QCOMPARE(watcher.messages.size(), 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

// Each menu is written as objectName=caption, and each item as objectName=caption[=shortcut] with
// a trailing * when it is checked. Separators have an empty caption, so only their object names
// must match.
void CommandsTest::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");  // objectName=caption[=shortcut][*checked]
    QTest::newRow("File") << "mnuFile=&File"
                          << QStringList{"mnuFileNew=&New=Ctrl+N",
                                         "mnuFileOpen=&Open...",
                                         "mnuFileBar0=",
                                         "mnuFileSave=&Save",
                                         "mnuFileSaveAs=Save &As...",
                                         "mnuFileExportAnimation=&Export Animation...",
                                         "mnuFileImportName=&Import Name From Configuration...",
                                         "mnuFileBar1=",
                                         "mnuFileExit=E&xit"};
    QTest::newRow("Edit") << "mnuEdit=&Edit"
                          << QStringList{"mnuEditCopy=&Copy=Ctrl+C",
                                         "mnuEditBar0=",
                                         "mnuEditUndo=&Undo=Ctrl+Z",
                                         "mnuEditRedo=&Redo=Ctrl+Y",
                                         "mnuEditBar1=",
                                         "mnuEditPasteCodedName=&Paste Coded Name=Ctrl+Shift+V",
                                         "mnuEditBar2=",
                                         "mnuEditMoveUp=&Move Up=Alt+Up",
                                         "mnuEditMoveDown=Move &Down=Alt+Down",
                                         "mnuEditDuplicate=Dup&licate=Ctrl+D"};
    // Toolbar and Status Bar start out checked, because both bars are shown when the window opens.
    QTest::newRow("View") << "mnuView=&View" << QStringList{"mnuViewToolbar=&Toolbar*",
                                                            "mnuViewStatusBar=Status &Bar*",
                                                            "mnuViewBar0=",
                                                            "mnuViewGamePace=Game &Pace",
                                                            "mnuViewGameColours=Game &Colours",
                                                            "mnuViewProfile=Game Pro&file"};
    QTest::newRow("Effects") << "mnuEffects=Effe&cts"
                             << QStringList{"mnuEffectsRainbowCycle=&Rainbow Cycle...", "mnuEffectsWave=&Wave...",
                                            "mnuEffectsTypewriter=&Typewriter...", "mnuEffectsBlink=&Blink...",
                                            "mnuEffectsMarquee=&Marquee..."};
    QTest::newRow("Help") << "mnuHelp=&Help"
                          << QStringList{"mnuHelpContents=&Contents", "mnuHelpSearchForHelpOn=&Search For Help On...",
                                         "mnuHelpBar0=", "mnuHelpAbout=&About "};
}

void CommandsTest::menus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    // Looks up the menu by the object name before the first '=' and compares its title with
    // everything after it.
    auto* found = window().menuBar()->findChild<QMenu*>(menu.section('=', 0, 0));
    QVERIFY(found);
    QCOMPARE(found->title(), menu.section('=', 1));
    QStringList actual;
    for (QAction* action : found->actions()) {
        // Items are rebuilt into the same text form, in their menu order, so any missing, extra,
        // moved, renamed or re-keyed item fails the comparison.
        QString row = action->objectName() + '=' + (action->isSeparator() ? QString() : action->text());
        if (!action->shortcut().isEmpty())
            row += '=' + action->shortcut().toString();
        if (action->isChecked())
            row += '*';
        actual << row;
    }
    QCOMPARE(actual, items);
}

// expect names the visible effect. "dialog X" means one file dialog titled X, read after the seven
// characters of "dialog "; "effects X" means the effects dialog opened on X, read after the eight
// characters of "effects ".
void CommandsTest::menus_reachableByAccessLetters_data()
{
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<int>("itemKey");
    QTest::addColumn<QString>("expect");
    QTest::newRow("File New") << int(Qt::Key_F) << int(Qt::Key_N) << "new";
    QTest::newRow("File Open") << int(Qt::Key_F) << int(Qt::Key_O) << "dialog Open";
    // With no current file Save asks through Save As, so both rows expect that same dialog title.
    QTest::newRow("File Save") << int(Qt::Key_F) << int(Qt::Key_S) << "dialog Save As";
    QTest::newRow("File Save As") << int(Qt::Key_F) << int(Qt::Key_A) << "dialog Save As";
    QTest::newRow("Edit Copy") << int(Qt::Key_E) << int(Qt::Key_C) << "copy";
    QTest::newRow("File Exit") << int(Qt::Key_F) << int(Qt::Key_X) << "closed";
    QTest::newRow("File Import Name") << int(Qt::Key_F) << int(Qt::Key_I) << "dialog Import Name From Configuration";
    // Undo after two Adds leaves one frame.
    QTest::newRow("Edit Undo") << int(Qt::Key_E) << int(Qt::Key_U) << "undo";
    // The Effects menu opens on Alt+C, its access letter in "Effe&cts".
    QTest::newRow("Effects Rainbow Cycle") << int(Qt::Key_C) << int(Qt::Key_R) << "effects Rainbow Cycle";
    QTest::newRow("Effects Marquee") << int(Qt::Key_C) << int(Qt::Key_M) << "effects Marquee";
}

void CommandsTest::menus_reachableByAccessLetters()
{
    QFETCH(int, menuKey);
    QFETCH(int, itemKey);
    QFETCH(QString, expect);
    ComposeTwoFrames();
    // The window must be active for Alt and the letter keys to reach its menu bar.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QStringList dialogs;
    QString effects;
    // Modals are handled by kind. The effects dialog has its combo box text recorded and is
    // rejected through a queued call, which runs once its exec loop is going; every other modal
    // goes to the file-dialog answer, which cancels it.
    const auto answerFile = test::AnswerFileDialog({}, &dialogs);
    test::ModalWatcher watcher([&](QWidget* modal) {
        if (modal->objectName() == "frmEffects") {
            effects = modal->findChild<QComboBox*>("cboEffect")->currentText();
            QMetaObject::invokeMethod(
                modal, [modal] { static_cast<QDialog*>(modal)->reject(); }, Qt::QueuedConnection);
        } else {
            answerFile(modal);
        }
    });
    // Alt with the menu letter opens the menu popup; the item letter is sent to the popup once it
    // is active.
    QTest::keyClick(&window(), Qt::Key(menuKey), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key(itemKey));
    if (expect == "new")
        QTRY_COMPARE(window().frameCount(), 0);
    else if (expect == "copy")
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("^4x\\y"));
    else if (expect == "closed")
        QTRY_VERIFY(!window().isVisible());
    else if (expect == "undo")
        QTRY_COMPARE(window().frameCount(), 1);
    else if (expect.startsWith("effects "))
        QTRY_COMPARE(effects, expect.mid(8));
    else
        QTRY_COMPARE(dialogs.size() == 1 ? dialogs.first().section(" | ", 0, 0) : QString(), expect.mid(7));
}

// Each menu's letters, and the menu bar's, lead to one place each, and no
// two items share a shortcut.
void CommandsTest::menus_accessLettersAreUnique()
{
    // Returns the lowercased character after the first '&', or an empty QChar when there is no '&'
    // or it ends the text. For example, "Save &As..." gives 'a'.
    auto letter = [](const QString& text) {
        const qsizetype at = text.indexOf('&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    QStringList barLetters;
    QStringList shortcuts;
    for (QAction* menuAction : window().menuBar()->actions()) {
        // Every action on the menu bar is taken to carry a menu, whose letter is gathered here and
        // whose items are read below.
        barLetters << letter(menuAction->text());
        QStringList itemLetters;
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator())
                continue;
            itemLetters << letter(item->text());
            for (const QKeySequence& key : item->shortcuts())
                shortcuts << key.toString();
        }
        // removeDuplicates returns how many entries it dropped, so 0 means no two items in this
        // menu share a letter.
        QCOMPARE(itemLetters.removeDuplicates(), 0);
        QVERIFY(!itemLetters.contains(QString()));
    }
    QCOMPARE(barLetters.removeDuplicates(), 0);
    // Shortcuts are gathered across all menus, so the same key on two items in different menus
    // also fails.
    QCOMPARE(shortcuts.removeDuplicates(), 0);
}

void CommandsTest::shortcuts_workWhileATextBoxHasTheFocus()
{
    // Waits for the window to be active so the key clicks reach its shortcuts.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    ComposeTwoFrames();
    ui().rtName->setFocus();
    ui().rtName->selectAll();
    QTest::keyClick(ui().rtName, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("^4x\\y"));  // the coded name, not the text

    // Ctrl+N still runs New while the activation-key line edit has the focus.
    ui().activationKey->setFocus();
    QTest::keyClick(ui().activationKey, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window().frameCount(), 0);
}

// Each button must have an icon, and the image list must hold one under the button's key. Two
// separators sit between Save and Copy, and each row pairs a key with its tooltip.
void CommandsTest::toolbar_buttons()
{
    QStringList rows;
    for (QAction* action : ui().tbToolBar->actions()) {
        if (action->isSeparator()) {
            rows << "-";
            continue;
        }
        const QString key = action->data().toString();
        QVERIFY(!action->icon().isNull());
        QVERIFY(!ui().imlToolbarIcons->icon(key).isNull());
        rows << key + ": " + action->toolTip();
    }
    QCOMPARE(rows,
             (QStringList{"New: Throw out what you have and start over.", "Open: Open a Tavrimo created file.",
                          "Save: Save this script.  Choose the RTCW\\Main directory.", "-", "-",
                          "Copy: Copy name with Wolf coloring to clipboard."}));
    // The image list holds seven keys, more than the four buttons use.
    QStringList keys = ui().imlToolbarIcons->keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"Copy", "Cut", "New", "Open", "Paste", "Print", "Save"}));
    // The toolbar sits at the window's top-left corner.
    QCOMPARE(ui().tbToolBar->geometry().topLeft(), QPoint(0, 0));
}

void CommandsTest::toolbar_runsTheMenuHandlers()
{
    ComposeTwoFrames();
    ClickToolbarButton("Copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("^4x\\y"));

    QStringList dialogs;
    {
        test::ModalWatcher watcher(test::AnswerFileDialog({}, &dialogs));
        // With no current file, Save falls through to Save As. Both dialogs are cancelled, so the
        // two frames survive.
        ClickToolbarButton("Save");  // no current file: Save As, cancelled
        ClickToolbarButton("Open");  // cancelled: nothing changes
    }
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(window().frameCount(), 2);

    // A click on the toolbar's own button arrives through the same dispatcher.
    auto* newButton = qobject_cast<QToolButton*>(ui().tbToolBar->widgetForAction(ToolbarButton("New")));
    // A real mouse click on the widget, unlike click(), goes through the mouse events before the
    // toolbar's routing; New then empties the frames and the name box.
    QTest::mouseClick(newButton, Qt::LeftButton);
    QCOMPARE(window().frameCount(), 0);
    QCOMPARE(ui().rtName->Text(), QString());
}

void CommandsTest::viewToggles_hideAndShowTheBars()
{
    // Hiding both bars must leave the frame list where it was and the window the same size, and
    // must uncheck both items. Triggering again shows the bars and checks the items.
    const QRect list = ui().rtList->geometry();
    const QSize size = window().size();
    ui().mnuViewToolbar->trigger();
    ui().mnuViewStatusBar->trigger();
    QVERIFY(!ui().tbToolBar->isVisible());
    QVERIFY(!ui().sbStatusBar->isVisible());
    QVERIFY(!ui().mnuViewToolbar->isChecked());
    QVERIFY(!ui().mnuViewStatusBar->isChecked());
    QCOMPARE(ui().rtList->geometry(), list);
    QCOMPARE(window().size(), size);
    ui().mnuViewToolbar->trigger();
    ui().mnuViewStatusBar->trigger();
    QVERIFY(ui().tbToolBar->isVisible() && ui().mnuViewToolbar->isChecked());
    QVERIFY(ui().sbStatusBar->isVisible() && ui().mnuViewStatusBar->isChecked());
}

void CommandsTest::exit_closesLikeTheCloseButton()
{
    // Moving can be applied asynchronously, so the position is awaited before Exit.
    window().move(40, 30);
    QTRY_COMPARE(window().pos(), QPoint(40, 30));
    ui().mnuFileExit->trigger();
    QVERIFY(!window().isVisible());
    // Reads the native user-scope settings under "Tavrimo"/"Tavrimo". Exit must have stored the
    // position as in twips, each value written as SingleText of a float, just as closing the
    // window would.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
    QCOMPARE(settings.value("Settings/MainLeft").toString(), SingleText(static_cast<float>(PixelsToTwips(40))));
    QCOMPARE(settings.value("Settings/MainTop").toString(), SingleText(static_cast<float>(PixelsToTwips(30))));
}

void CommandsTest::help_handsTheHelpFileToTheViewer()
{
    // The window is given this local viewer. The recorded lines show the object name, the help
    // file, the command in hexadecimal and the first 16-bit value at data, once per trigger and in
    // order.
    RecordingHelpViewer viewer;
    window().setHelpViewer(&viewer);
    test::ModalWatcher watcher;
    ui().mnuHelpContents->trigger();
    ui().mnuHelpSearchForHelpOn->trigger();
    ui().mnuHelpContents->trigger();  // twice: the viewer is called twice
    QCOMPARE(viewer.calls,
             (QStringList{"frmMain TAVRIMO.HLP 3 0", "frmMain TAVRIMO.HLP 105 0", "frmMain TAVRIMO.HLP 3 0"}));
    // The viewer reports success, so the window shows no message.
    QVERIFY(watcher.messages.isEmpty());
}

void CommandsTest::about_showsTheDialogModally()
{
    QStringList shown;
    // Each modal is logged as "objectName | title" and rejected by name through a queued call, so
    // its exec is already running when it closes.
    test::ModalWatcher watcher([&shown](QWidget* modal) {
        shown << modal->objectName() + " | " + modal->windowTitle();
        QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
    });
    ui().mnuHelpAbout->trigger();
    ui().mnuHelpAbout->trigger();  // made anew each time
    QCOMPARE(shown, (QStringList{"frmAbout | About Tavrimo", "frmAbout | About Tavrimo"}));
    // No frmAbout is left among the window's children once both dialogs have closed.
    QVERIFY(window().findChildren<QDialog*>(QStringLiteral("frmAbout")).isEmpty());
}

// QTEST_MAIN supplies main, which creates the application and runs every private slot. The moc
// include provides the Q_OBJECT code for a class that is declared in a .cpp file.
QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
