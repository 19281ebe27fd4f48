// What the game does with frames, keys and configurations, where the player
// composes and saves: the mark on frames the game never sends, Game Pace
// playing only what the server receives, and the refusals that keep a
// binding from doing nothing.
#include <QAction>

#include "app_test_support.h"

using namespace tavrimo;
namespace fs = std::filesystem;

namespace {

// Converts a filesystem path to the QString that the file dialog answer takes, going through the
// path's native string form.
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// This is the exact text of the mark. The test looks for it in the status tooltip while the delay
// is typed, and in the note on the frame's line once the frame is added.
const QString kNeverSent
    = QStringLiteral("The game never sends this frame to the server: its delay is shorter than one frame.");

}  // namespace

// Each test gets a fresh window: init opens it and fails the test if it does not open, and cleanup
// closes it. settingsDir_ lives as long as the test object, so the directory given to
// IsolateSettings stays for the whole run.
class GameTruthTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    test::ShownWindow shown_;

    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() const { return shown_.ui(); }

    // Puts a red name and a delay, typed as text, into the boxes and presses Add. The delay is not
    // checked here, so rows such as "abc" reach the program exactly as typed.
    void Add(const QString& name, const QString& delay)
    {
        test::SetName(window(), name, test::kRed);
        ui().rtDelay->SetText(delay);
        test::Click(window(), "addButton");
    }

    // Saves two frames as `script`, bound to `key`; the messages shown.
    QStringList SaveAs(const fs::path& script, const QString& key)
    {
        Add("ab", "10");
        Add("cd", "10");
        ui().activationKey->setText(key);
        // The watcher must exist before the click, since Save As opens its dialog and any message
        // box modally inside the click. It answers the dialog with the script path and keeps the
        // text of each message it sees.
        test::ModalWatcher watcher(test::AnswerFileDialog(Q(script)));
        test::Click(window(), "mnuFileSaveAs");
        return watcher.messages;
    }

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init() { QVERIFY(shown_.open()); }
    void cleanup() { shown_.close(); }

    void frameShorterThanAGameFrameIsMarked_data();
    void frameShorterThanAGameFrameIsMarked();
    void gamePacePlaysOnlyWhatTheServerReceives();
    void unknownKeyIsRefusedWithTheClosestNames();
    void bindLineTheGameWouldNotReadIsRefused_data();
    void bindLineTheGameWouldNotReadIsRefused();
    void keysLineWithOtherCommandsKeepsThem();
    void importReadsTheNameAsTheGameHoldsIt_data();
    void importReadsTheNameAsTheGameHoldsIt();
};

// Delays below 2 are marked, whatever their form: a text counts as 0 passes, and a negative number
// or two words as one pass. 2 is the first unmarked value, and 10, the default, is unmarked too.
void GameTruthTest::frameShorterThanAGameFrameIsMarked_data()
{
    QTest::addColumn<QString>("delay");
    QTest::addColumn<bool>("marked");
    QTest::newRow("0 passes") << "0" << true;
    QTest::newRow("a text: 0 passes") << "abc" << true;
    QTest::newRow("one pass") << "1" << true;
    QTest::newRow("negative: one pass") << "-3" << true;
    QTest::newRow("two words: one pass") << "1 2" << true;
    QTest::newRow("a whole frame") << "2" << false;
    QTest::newRow("default") << "10" << false;
}

void GameTruthTest::frameShorterThanAGameFrameIsMarked()
{
    QFETCH(QString, delay);
    QFETCH(bool, marked);
    test::SetName(window(), "ok", test::kRed);
    ui().rtDelay->SetText(delay);
    // The mark shows in the status tooltip from the typing alone, before Add is pressed.
    QCOMPARE(ui().statusText->toolTip().contains(kNeverSent), marked);
    test::Click(window(), "addButton");
    QCOMPARE(window().frameCount(), 1);
    QCOMPARE(ui().rtList->lineNote(0).contains(kNeverSent), marked);
    QVERIFY(test::ShownInStep(window()));
}

// At com_maxfps 85 (no configuration): frames of one pass each, then one of
// four. The first goes before any frame ends; the second is held one frame
// (11 ms), the third two.
void GameTruthTest::gamePacePlaysOnlyWhatTheServerReceives()
{
    Add("a", "1");
    Add("b", "1");
    Add("c", "4");
    // The Game Pace view is switched on through its menu action, found by object name.
    window().findChild<QAction*>(QStringLiteral("mnuViewGamePace"))->trigger();
    QStringList shown;
    // Each tick records the preview's colour digits and text, then the timer's interval in ms.
    // Over four ticks the cycle runs b for 11 ms, c for 22 ms, then b again, and a never appears.
    for (int i = 0; i < 4; ++i) {
        test::TickPreview(window());
        shown << test::DigitRuns(ui().rtShow->colouredText()) + '/' + QString::number(ui().nameTimer->interval());
    }
    QCOMPARE(shown, (QStringList{"1b/11", "1c/22", "1b/11", "1c/22"}));
}

void GameTruthTest::unknownKeyIsRefusedWithTheClosestNames()
{
    test::TempDir game;
    // The bytes are compared after the save, so this CRLF-ended configuration must come back
    // unchanged: a refused key leaves the game's file as it was.
    const std::string config = "bind F1 \"say hi\"\r\n";
    test::WriteBytes(game / "wolfconfig_mp.cfg", config);
    const QStringList messages = SaveAs(game / "wave.cfg", QStringLiteral("F16"));
    QCOMPARE(messages.size(), 1);
    // The refusal names the key, says it is not valid and offers close names, among them F10 for
    // F16; on failure the whole message is printed.
    QVERIFY2(messages.first().contains("no key named \"F16\"") && messages.first().contains("isn't a valid key")
                 && messages.first().contains("F10"),
             qPrintable(messages.first()));
    QVERIFY(fs::exists(game / "wave.cfg"));  // the script is written all the same
    QCOMPARE(test::ReadBytes(game / "wolfconfig_mp.cfg"), config);
}

// Each row is a configuration in which a bind line for F3 would not be read by the game. They are
// a comment left open at the end, a zero byte before later lines, and an existing F3 bind whose
// line closes a comment.
void GameTruthTest::bindLineTheGameWouldNotReadIsRefused_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::newRow("open comment") << QByteArray("seta name x\r\n/* old settings\r\n");
    // The length 24 makes the QByteArray keep the bytes after the zero: 13 for the first line, 1
    // for the zero, 10 for "seta a 1" and its CRLF.
    QTest::newRow("zero byte") << QByteArray("seta name x\r\n\0seta a 1\r\n", 24);
    QTest::newRow("the key's line closes a comment")
        << QByteArray("/* disabled:\r\nbind F3 \"say old\" */\r\nseta name x\r\n");
}

void GameTruthTest::bindLineTheGameWouldNotReadIsRefused()
{
    QFETCH(QByteArray, config);
    test::TempDir game;
    test::WriteBytes(game / "wolfconfig_mp.cfg", config.toStdString());
    const QStringList messages = SaveAs(game / "wave.cfg", QStringLiteral("F3"));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith("Could not update the WolfConfig_mp.cfg file.")
                 && messages.first().contains("would never read"),
             qPrintable(messages.first()));
    QVERIFY(fs::exists(game / "wave.cfg"));
    // The script is still written, but the configuration keeps every byte it had, the zero byte
    // included.
    QCOMPARE(test::ReadBytes(game / "wolfconfig_mp.cfg"), config.toStdString());
    QVERIFY(!fs::exists(game / "wonfconfig_mp_tvm.cfg"));
}

void GameTruthTest::keysLineWithOtherCommandsKeepsThem()
{
    test::TempDir game;
    // The checks are that no message is shown, the F5 binding stays, no "say hello" is left
    // anywhere, and the file now ends with F3 bound to the script.
    test::WriteBytes(game / "wolfconfig_mp.cfg", test::Fixture("several-commands.cfg"));
    const QStringList messages = SaveAs(game / "wave.cfg", QStringLiteral("F3"));
    QCOMPARE(messages, QStringList());
    const std::string config = test::ReadBytes(game / "wolfconfig_mp.cfg");
    QVERIFY(config.find("bind F5 \"+attack\"\r\n") != std::string::npos);
    QVERIFY(config.find("say hello") == std::string::npos);
    QVERIFY(config.ends_with("bind F3 \"exec wave.cfg\"\r\n"));
}

void GameTruthTest::importReadsTheNameAsTheGameHoldsIt_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("name");  // digit runs, as the name box shows it
    // Each row gives a configuration and the name Import should leave in the name box, written as
    // colour digits and text.
    QTest::newRow("vstr of a variable of the file")
        << QByteArray("seta n1 \"set name ^1One\"\r\nvstr n1\r\n") << "1One";
    // seta sets name to ^2a, then to ^3b; reset goes back to the first value, so the name is 2a
    // and not 3b.
    QTest::newRow("reset to the first value") << QByteArray("seta name ^2a\r\nseta name ^3b\r\nreset name\r\n") << "2a";
    // The length 31 keeps the second line after the zero (15 + 1 + 15 bytes); Import stops at the
    // zero, so the name stays 1a.
    QTest::newRow("a zero byte ends the file") << QByteArray("seta name ^1a\r\n\0seta name ^2b\r\n", 31) << "1a";
    // The byte 0xE9 is above 127 and is dropped, leaving 1Caf.
    QTest::newRow("bytes above 127 dropped") << QByteArray("seta name \"^1Caf\xE9\"\r\n") << "1Caf";
}

void GameTruthTest::importReadsTheNameAsTheGameHoldsIt()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, name);
    test::TempDir game;
    const fs::path file = game / "wolfconfig_mp.cfg";
    test::WriteBytes(file, config.toStdString());
    // Import Name takes its file from the answered dialog, and no message may appear.
    test::ModalWatcher watcher(test::AnswerFileDialog(Q(file)));
    test::Click(window(), "mnuFileImportName");
    QCOMPARE(watcher.messages, QStringList());
    QCOMPARE(test::DigitRuns(ui().rtName->colouredText()), name);
}

QTEST_MAIN(GameTruthTest)
#include "game_truth_test.moc"
