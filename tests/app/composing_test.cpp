// Composing helps in the real window: Edit > Paste Coded Name into the name
// box and into the frame list, File > Import Name From Configuration, the
// preview's View > Game Pace and View > Game Colours, and the game's folders
// in the file dialogs' sidebar.

#include <QClipboard>
#include <QScopeGuard>
#include <QUndoStack>

#include "app_test_support.h"
#include "colour/coded_name.h"
#include "colour/game_drawing.h"

using namespace tavrimo;
namespace fs = std::filesystem;

namespace {

// Turns a filesystem path into the QString form the file dialogs are answered with, going through
// the path's narrow string read as UTF-8.
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// Like DigitRuns, in the game's colours: "c:ab w:c".
QString GameRuns(const ColouredText& text)
{
    // One letter for each of the eight entries of GameColourTable, in the same order, so entry i
    // is written as kInitials[i].
    static constexpr char kInitials[] = "krgybcmw";
    QString out;
    // This starting value makes the first character open a run unless its colour is exactly this
    // value.
    ColourValue current = 0xFFFFFFFFu;
    for (const ColouredChar& c : text) {
        if (c.colour != current) {
            current = c.colour;
            // '?' marks a colour matching none of the table's eight entries; if several entries
            // match, the last one's letter wins.
            QChar initial('?');
            for (std::size_t i = 0; i < 8; ++i)
                if (GameColourTable()[i] == c.colour)
                    initial = QLatin1Char(kInitials[i]);
            // A new run is a space, the letter and a colon, so "abe" in cyan, cyan, red gives
            // "c:ab r:e".
            out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + initial + ':';
        }
        // Each stored byte is appended as one Latin-1 character, so the letters read as they were
        // stored.
        out += QLatin1Char(c.byte);
    }
    return out;
}

}  // namespace

// Each test gets a window opened in init and closed in cleanup, while the settings folder is set
// once for the whole run.
class ComposingTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    // Holds the window under test; it is opened afresh for every test function and every data row.
    test::ShownWindow shown_;

    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() const { return shown_.ui(); }
    // Finds a menu action among the window's children by its object name.
    QAction* Action(const char* name) { return window().findChild<QAction*>(QLatin1String(name)); }

private slots:
    // Runs once, before init opens the first window, handing the temporary settings folder to
    // IsolateSettings.
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init()
    {
        QVERIFY(shown_.open());
        // Cleared so that no text left on the clipboard by an earlier test is pasted.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() { shown_.close(); }

    void paste_putsColouredLettersAtTheCaret_data();
    void paste_putsColouredLettersAtTheCaret();
    void paste_byItsKeysInTheNameBox();
    void paste_intoTheFrameListAddsFramesAsOneChange();
    void import_readsThePlayersNameIntoTheNameBox_data();
    void import_readsThePlayersNameIntoTheNameBox();
    void gamePace_stepsAtTheComMaxfpsBesideTheScript();
    void gameColours_drawsTheFrameAsTheGameKeepsIt();
    void gameProfile_followsTheScriptsFolderUntilChosen();
    void fileDialogs_listTheGameFoldersInTheirSidebar();
};

// Each row gives the box's coded name, the selection, the clipboard text and two DigitRuns
// results; the "typed" column shows where the caret ended and which colour a new letter takes.
void ComposingTest::paste_putsColouredLettersAtTheCaret_data()
{
    QTest::addColumn<QString>("before");  // the name box, a coded name
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");  // the selection the paste replaces
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");  // DigitRuns of the name box
    QTest::addColumn<QString>("typed");  // a letter typed after the paste, DigitRuns

    QTest::newRow("into an empty box") << "" << 0 << 0 << "^1Red^7White"
                                       << "1Red7White"
                                       << "1Red7Whitez";
    // Caret at 1 in "^2ab": the pasted X and Y go between a and b, and a typed z follows Y in
    // colour 4.
    QTest::newRow("at the caret") << "^2ab" << 1 << 0 << "^1X^4Y"
                                  << "2a1X4Y2b"
                                  << "2a1X4Yz2b";
    QTest::newRow("over the selection") << "^2abcd" << 1 << 2 << "^6xy"
                                        << "2a6xy2d"
                                        << "2a6xyz2d";
    // Text with no code at all is shown with the digit 8.
    QTest::newRow("no code: black, as Open shows it") << "" << 0 << 0 << "Bob"
                                                      << "8Bob"
                                                      << "8Bobz";
    // Only the part before the line break is pasted.
    QTest::newRow("the first line only") << "" << 0 << 0 << "^1one\r\n^2two"
                                         << "1one"
                                         << "1onez";
    // The tab is dropped and the letters on either side still join in colour 3.
    QTest::newRow("characters the box does not take are left out") << "" << 0 << 0 << "^3a\tb"
                                                                   << "3ab"
                                                                   << "3abz";
    // Nothing is pasted, so the caret stays at 1 and z lands between a and b in colour 2.
    QTest::newRow("an empty clipboard changes nothing") << "^2ab" << 1 << 0 << ""
                                                        << "2ab"
                                                        << "2azb";
}

// Shows the coded name, sets the selection, pastes through the menu action, then types one letter
// to check the caret and colour after the paste.
void ComposingTest::paste_putsColouredLettersAtTheCaret()
{
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QFETCH(QString, typed);
    // ShowCodedName must succeed for the row's coded name before the selection is set on it.
    QVERIFY(window().ShowCodedName(before.toStdString()));
    ui().rtName->SetSelStart(start);
    ui().rtName->SetSelLength(length);
    QGuiApplication::clipboard()->setText(clipboard);
    Action("mnuEditPasteCodedName")->trigger();
    QCOMPARE(test::DigitRuns(ui().rtName->colouredText()), after);
    // Pasting into the name box adds no frame.
    QCOMPARE(window().frameCount(), 0);
    QCOMPARE(window().history().count(), 0);  // the name box is no change to the frames
    test::TypeText(ui().rtName, "z");
    QCOMPARE(test::DigitRuns(ui().rtName->colouredText()), typed);
}

// Checks the keyboard route: Ctrl+Shift+V for the coded paste, Ctrl+Z to take it back, and Ctrl+V
// still pasting plain text.
void ComposingTest::paste_byItsKeysInTheNameBox()
{
    // Key clicks reach the focused box only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QVERIFY(window().ShowCodedName("^7ab"));
    ui().rtName->setFocus();
    QTRY_VERIFY(ui().rtName->hasFocus());
    ui().rtName->SetSelStart(1);
    QGuiApplication::clipboard()->setText("^1R");
    // With the caret at 1, the red R goes between a and b, which keep colour 7.
    QTest::keyClick(ui().rtName, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(test::DigitRuns(ui().rtName->colouredText()), QStringLiteral("7a1R7b"));
    // The box's own undo takes the paste back, as it does typing.
    QTest::keyClick(ui().rtName, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(test::DigitRuns(ui().rtName->colouredText()), QStringLiteral("7ab"));
    // Ctrl+V is still the box's plain paste: the codes stay as text.
    QTest::keyClick(ui().rtName, Qt::Key_V, Qt::ControlModifier);
    // Text gives the box's plain letters, so the codes pasted as text appear as written.
    QCOMPARE(ui().rtName->Text(), QStringLiteral("a^1Rb"));
}

// Pastes three lines into the frame list, checks they become frames as one undo step, then checks
// that a paste that would overfill the list adds nothing.
void ComposingTest::paste_intoTheFrameListAddsFramesAsOneChange()
{
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    // One frame "mine" is added before the delay box is changed, so it keeps delay 10 while the
    // pasted frames take 15.
    test::SetName(window(), "mine");
    test::Click(window(), "addButton");
    ui().rtDelay->SetText("15");
    ui().rtList->setFocus();
    QTRY_VERIFY(ui().rtList->hasFocus());
    // The blank line and the trailing line break add no frame; both LF and CR LF end a line.
    QGuiApplication::clipboard()->setText("^1one\n\n^2t^3wo\r\nthree\n");
    QTest::keyClick(ui().rtList, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(test::FramesText(window()), QStringLiteral("mine/10|one/15|two/15|three/15"));
    // frame(3) is "two", the third frame after "mine" and "one", so these indices start at 1; its
    // codes come back exactly as pasted.
    QCOMPARE(CodedNameFromRtf(window().frames().frame(3).nameRtf).codedName, std::string("^2t^3wo"));
    // The uncoded "three" is stored with ^8, the colour Open shows for text with no code.
    QCOMPARE(CodedNameFromRtf(window().frames().frame(4).nameRtf).codedName, std::string("^8three"));
    QVERIFY(test::ShownInStep(window()));
    // The three pasted frames form one undo step named Paste, which a single Undo removes.
    QCOMPARE(Action("mnuEditUndo")->text(), QStringLiteral("&Undo Paste"));
    test::Click(window(), "mnuEditUndo");
    QCOMPARE(test::FramesText(window()), QStringLiteral("mine/10"));

    // More names than the list has room for: none is added.
    for (int i = 1; i < 99; ++i)
        test::Click(window(), "addButton");
    // The loop adds 98 frames to the one left after Undo, 99 in all; the clipboard still holds
    // three names, so the coded paste adds none.
    ui().rtList->setFocus();
    QTRY_VERIFY(ui().rtList->hasFocus());
    // A watcher with no answer only records the message box texts.
    test::ModalWatcher watcher;
    test::Click(window(), "mnuEditPasteCodedName");
    QCOMPARE(window().frameCount(), 99);
    // Exactly one message explains why nothing was added.
    QCOMPARE(watcher.messages.size(), 1);
}

// Each row gives the configuration's bytes, the name box's DigitRuns after the import and the one
// message expected, if any.
void ComposingTest::import_readsThePlayersNameIntoTheNameBox_data()
{
    QTest::addColumn<QByteArray>("config");  // empty: the file is gone once chosen
    QTest::addColumn<QString>("name");       // DigitRuns of the name box
    QTest::addColumn<QString>("message");

    // The fixture's name has no colour code, so it shows with the digit 8.
    QTest::newRow("the game's own configuration")
        << QByteArray(test::Fixture("wolfconfig_mp.cfg").c_str()) << "8WolfPlayer"
        << "";
    // The CR LF line ends are read, and the codes become colours 1 and 7.
    QTest::newRow("coloured, CR LF") << QByteArray("seta name \"^1Old^7Name\"\r\nseta rate 25000\r\n") << "1Old7Name"
                                     << "";
    // The game drops the bytes above 127 from the name it sends.
    QTest::newRow("Windows-1252 letters") << QByteArray("seta name \"^2Z\xFCrich\"\r\n") << "2Zrich"
                                          << "";
    QTest::newRow("the last one counts") << QByteArray("seta name \"^1a\"\nseta name \"^3b\"\n") << "3b"
                                         << "";
    // With no name line, the box keeps its "^7keep" and a message says why.
    QTest::newRow("no name") << QByteArray("seta rate 25000\r\n") << "7keep"
                             << "This configuration sets no player name (no seta name line).";
    // An empty row still writes a placeholder file for the dialog to choose; the answer's callback
    // then deletes it, so reading fails.
    QTest::newRow("unreadable") << QByteArray() << "7keep"
                                << "Could not read file.";
}

// Every row starts from "^7keep" in the name box and answers the Open dialog with the
// configuration file written for it.
void ComposingTest::import_readsThePlayersNameIntoTheNameBox()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, name);
    QFETCH(QString, message);
    test::TempDir game;
    const fs::path file = game / "wolfconfig_mp.cfg";
    // An empty row writes "seta name x" so that a file exists to be chosen before it is deleted.
    test::WriteBytes(file, config.isEmpty() ? std::string("seta name x\n") : config.toStdString());
    QVERIFY(window().ShowCodedName("^7keep"));
    QStringList dialogs;
    // The answer records each dialog as "title | filter" in dialogs and removes the file as it is
    // chosen when the row's bytes are empty.
    test::ModalWatcher watcher(test::AnswerFileDialog(Q(file), &dialogs, [&] {
        if (config.isEmpty())
            fs::remove(file);
    }));
    test::Click(window(), "mnuFileImportName");
    QCOMPARE(dialogs, QStringList{"Import Name From Configuration | Config Files (*.cfg);;All Files (*.*)"});
    QCOMPARE(test::DigitRuns(ui().rtName->colouredText()), name);
    QCOMPARE(watcher.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // Importing a name adds no frames.
    QCOMPARE(window().frameCount(), 0);
    QCOMPARE(window().currentFile(), QString());  // the script in use stays what it was
}

// Checks the preview timer with the game pace off, with the default rate, with com_maxfps read
// beside a saved script, and after switching the pace off and on again.
void ComposingTest::gamePace_stepsAtTheComMaxfpsBesideTheScript()
{
    QVERIFY(!Action("mnuViewGamePace")->isChecked());
    test::SetName(window(), "a");
    ui().rtDelay->SetText("10");
    test::Click(window(), "addButton");
    test::TickPreview(window());
    // With the pace off, delay 10 gives 100 ms.
    QCOMPARE(ui().nameTimer->interval(), 100);

    Action("mnuViewGamePace")->trigger();  // no script yet: com_maxfps 85, 11 ms a frame
    test::TickPreview(window());
    // The expected values are five times the whole milliseconds per frame: 1000/85 is 11, giving
    // 55; 1000/125 is 8, giving 40; 1000/60 is 16, giving 80.
    QCOMPARE(ui().nameTimer->interval(), 55);

    // Saved beside a configuration that asks for 125 frames a second.
    test::TempDir game;
    // The quoted value here and the unquoted one below are both expected to be read.
    test::WriteBytes(game / "wolfconfig_mp.cfg", "seta com_maxfps \"125\"\r\n");
    {
        // The block closes the watcher once Save As has been answered, so it does not answer later
        // dialogs.
        test::ModalWatcher watcher(test::AnswerFileDialog(Q(game / "pace.cfg")));
        test::Click(window(), "mnuFileSaveAs");
    }
    test::TickPreview(window());
    QCOMPARE(ui().nameTimer->interval(), 40);

    Action("mnuViewGamePace")->trigger();
    test::TickPreview(window());
    // Switched off, the timer goes back to delay × 10 ms.
    QCOMPARE(ui().nameTimer->interval(), 100);
    // Switched on again, it reads the configuration again.
    test::WriteBytes(game / "wolfconfig_mp.cfg", "seta com_maxfps 60\r\n");
    Action("mnuViewGamePace")->trigger();
    test::TickPreview(window());
    QCOMPARE(ui().nameTimer->interval(), 80);
}

// Beside the open-source build's folder the preview keeps its pace (com_maxfps
// 76 when the configuration does not set it); View > Game Profile overrides.
void ComposingTest::gameProfile_followsTheScriptsFolderUntilChosen()
{
    // The original-game profile is the one checked at the start.
    QVERIFY(Action("mnuViewProfileOriginal")->isChecked());
    test::SetName(window(), "a");
    test::Click(window(), "addButton");
    Action("mnuViewGamePace")->trigger();
    // The failure message prints the tooltip actually shown.
    QVERIFY2(ui().statusText->toolTip().contains("the original game (1.41) does at com_maxfps 85"),
             qPrintable(ui().statusText->toolTip()));

    test::TempDir home;
    // A script saved in an iortcw/main folder switches the profile to the open-source build; this
    // configuration sets no com_maxfps, so 76 is expected.
    const fs::path main = home / "iortcw" / "main";
    fs::create_directories(main);
    test::WriteBytes(main / "wolfconfig_mp.cfg", "seta name \"me\"\r\n");
    {
        test::ModalWatcher watcher(test::AnswerFileDialog(Q(main / "pace.cfg")));
        test::Click(window(), "mnuFileSaveAs");
    }
    QVERIFY(Action("mnuViewProfileOpenSource")->isChecked());
    QVERIFY2(ui().statusText->toolTip().contains("the open-source build does at com_maxfps 76"),
             qPrintable(ui().statusText->toolTip()));

    // A profile picked by hand replaces the one taken from the folder.
    Action("mnuViewProfileOriginal")->trigger();
    QVERIFY(Action("mnuViewProfileOriginal")->isChecked());
    QVERIFY2(ui().statusText->toolTip().contains("com_maxfps 85"), qPrintable(ui().statusText->toolTip()));

    Action("mnuViewGamePace")->trigger();  // off: nothing to say about the game's pace
    QVERIFY(!ui().statusText->toolTip().contains("com_maxfps"));
}

// Checks that the game colours change the frame on show at once, carry over to the next frame,
// show the replacement name for a frame the game would not take, and are fully undone when
// switched off.
void ComposingTest::gameColours_drawsTheFrameAsTheGameKeepsIt()
{
    QVERIFY(!Action("mnuViewGameColours")->isChecked());
    // The box's normal background, kept to check that it changes with the game colours and comes
    // back afterwards.
    const QColor grey = ui().rtShow->palette().color(QPalette::Base);
    QVERIFY(window().ShowCodedName("^5ab^8cd^9e"));
    test::Click(window(), "addButton");
    QVERIFY(window().ShowCodedName("^1x"));
    test::Click(window(), "addButton");
    // With the game colours off, the first frame keeps its codes 5, 8 and 9 exactly.
    QCOMPARE(test::DigitRuns(ui().rtShow->colouredText()), QStringLiteral("5ab8cd9e"));  // the first frame

    // At once, on the frame on show: light blue is cyan, black is dropped
    // (its letters keep the colour before), dark red is red.
    Action("mnuViewGameColours")->trigger();
    QCOMPARE(GameRuns(ui().rtShow->colouredText()), QStringLiteral("c:abcd r:e"));
    // The background changes while the game colours are on.
    QVERIFY(ui().rtShow->palette().color(QPalette::Base) != grey);
    // The next tick shows the second frame, "^1x", in red.
    test::TickPreview(window());
    QCOMPARE(GameRuns(ui().rtShow->colouredText()), QStringLiteral("r:x"));

    // A frame the game would not take, changed while on show: the name the
    // game keeps instead.
    test::ClickLine(window(), 1);
    QVERIFY(window().ShowCodedName("^1a\\b"));
    test::Click(window(), "changeButton");
    QCOMPARE(ui().rtShow->Text(), QStringLiteral("UnnamedPlayer"));

    // Switched off, the frame's own name with its backslash is shown again in its own colours, on
    // the grey background.
    Action("mnuViewGameColours")->trigger();
    QCOMPARE(test::DigitRuns(ui().rtShow->colouredText()), QStringLiteral("1a\\b"));
    QCOMPARE(ui().rtShow->palette().color(QPalette::Base), grey);
}

// Points HOME and XDG_DATA_HOME at a temporary tree holding both game folders, then checks that
// Save As and Open each list both folders once, in order, in their sidebars.
void ComposingTest::fileDialogs_listTheGameFoldersInTheirSidebar()
{
#ifdef Q_OS_WIN
    // On Windows the test is skipped.
    QSKIP("Windows finds the game through the registry and Documents, not a home folder");
#else
    // Both game folders are made under the temporary home: .wolf/main and data/iortcw/main.
    const test::TempDir home;
    fs::create_directories(home / ".wolf" / "main");
    fs::create_directories(home / "data" / "iortcw" / "main");
    // The old values are kept so the scope guard can put them back.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(Q(home.path())));
    qputenv("XDG_DATA_HOME", QFile::encodeName(Q(home / "data")));
    // The guard runs on every way out, including a failed QCOMPARE returning early; an
    // XDG_DATA_HOME that was unset before is unset again rather than left empty.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldDataHome);
    });
    // Canonical paths resolve any symbolic links in the temporary path, so these URLs compare
    // equal to the ones the dialog lists.
    const QUrl wolf = QUrl::fromLocalFile(QFileInfo(Q(home / ".wolf" / "main")).canonicalFilePath());
    const QUrl data = QUrl::fromLocalFile(QFileInfo(Q(home / "data" / "iortcw" / "main")).canonicalFilePath());

    test::SetName(window(), "a");
    test::Click(window(), "addButton");
    const fs::path script = home / ".wolf" / "main" / "wave.cfg";
    QStringList dialogs;
    QList<QList<QUrl>> sidebars;
    // Builds, for one file, a handler that records a file dialog's sidebar before answering it;
    // file is captured by value because the inner lambda outlives the outer call.
    const auto answer = [&](const QString& file) {
        return [&, file](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                sidebars << dialog->sidebarUrls();
            // Titles and filters go into dialogs; the dialog is answered with the given file.
            test::AnswerFileDialog(file, &dialogs)(modal);
        };
    };
    {
        test::ModalWatcher watcher(answer(Q(script)));
        test::Click(window(), "mnuFileSaveAs");
    }
    {
        test::ModalWatcher watcher(answer(Q(script)));
        test::Click(window(), "mnuFileOpen");
    }
    // Title, filter and what the dialogs do stay as they were.
    QCOMPARE(dialogs, (QStringList{"Save As | Config Files (*.cfg)", "Open | All Files (*.*)"}));
    // Save As wrote the script, and Open read back its one frame.
    QVERIFY(fs::exists(script));
    QCOMPARE(window().frameCount(), 1);
    // One sidebar was recorded for each of the two dialogs.
    QCOMPARE(sidebars.size(), 2);
    // In each sidebar, each folder appears exactly once and the .wolf folder comes before the data
    // folder.
    for (const QList<QUrl>& places : sidebars) {
        QCOMPARE(places.count(wolf), 1);
        QCOMPARE(places.count(data), 1);
        QVERIFY(places.indexOf(wolf) < places.indexOf(data));
    }
#endif
}

// Supplies main, which runs every slot of ComposingTest.
QTEST_MAIN(ComposingTest)
#include "composing_test.moc"
