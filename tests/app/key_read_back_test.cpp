// Open reads the activation key back from the game's configuration beside
// the script, so that saving the script again binds the key that already
// plays it instead of binding a second one.

#include "app_test_support.h"
#include "script/game_config.h"

using namespace tavrimo;
namespace fs = std::filesystem;

namespace {

// Converts a path to the QString used for the dialog answer and for comparing currentFile.
QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

// A one-frame script, so each Open of it gives frameCount 1.
const std::string kScript = "// This script created by the Tavrimo\r\nset name ^1wave\r\nwait 10\r\n";

}  // namespace

class KeyReadBackTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    test::ShownWindow shown_;

    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() const { return shown_.ui(); }

    // Opens through the action rather than a click. A failed QVERIFY here returns from this helper
    // only, and the test is still marked failed.
    void open(const fs::path& file)
    {
        test::ModalWatcher watcher(test::AnswerFileDialog(Q(file)));
        ui().mnuFileOpen->trigger();
        QVERIFY(watcher.messages.isEmpty());
    }

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init() { QVERIFY(shown_.open()); }
    void cleanup() { shown_.close(); }

    void openPutsTheBoundKeyInTheBox_data();
    void openPutsTheBoundKeyInTheBox();
    void savingAgainBindsTheSameKeyOnly();
    void undoOfOpenGivesBackTheKeyOfTheEarlierFile();
};

// The box holds F7 before Open and keeps it unless a key is bound to the script. When several keys
// are bound, the last one wins, spelt as the file spells it. "exec wave" without .cfg or quotes
// still counts, while a later unbind or a bind to another script leaves F7.
void KeyReadBackTest::openPutsTheBoundKeyInTheBox_data()
{
    QTest::addColumn<bool>("withConfig");
    QTest::addColumn<QString>("added");  // to the game's own configuration
    QTest::addColumn<QString>("key");    // in the box afterwards; the box held F7 before
    QTest::newRow("bound to F4") << true << "bind F4 \"exec wave.cfg\""
                                 << "F4";
    QTest::newRow("spelt as the file spells it") << true << "bind kp_enter exec wave"
                                                 << "kp_enter";
    QTest::newRow("the last of two keys") << true << "bind F4 \"exec wave.cfg\"\r\nbind F6 \"exec wave.cfg\""
                                          << "F6";
    QTest::newRow("bound, then unbound") << true << "bind F4 \"exec wave.cfg\"\r\nunbind F4"
                                         << "F7";
    QTest::newRow("another script bound") << true << "bind F4 \"exec other.cfg\""
                                          << "F7";
    QTest::newRow("the game's file as it is") << true << ""
                                              << "F7";
    QTest::newRow("no configuration beside it") << false << ""
                                                << "F7";
}

void KeyReadBackTest::openPutsTheBoundKeyInTheBox()
{
    QFETCH(bool, withConfig);
    QFETCH(QString, added);
    QFETCH(QString, key);
    test::TempDir game;
    test::WriteBytes(game / "wave.cfg", kScript);
    // The added lines go after the fixture, with a CRLF only when there are any.
    if (withConfig)
        test::WriteBytes(game / "wolfconfig_mp.cfg",
                         test::Fixture("wolfconfig_mp.cfg") + added.toStdString() + (added.isEmpty() ? "" : "\r\n"));
    ui().activationKey->setText(QStringLiteral("F7"));

    open(game / "wave.cfg");

    QCOMPARE(window().frameCount(), 1);
    QCOMPARE(ui().activationKey->text(), key);
    const QString said = ui().statusText->toolTip();
    // The status tooltip says which key binds the script only when a key was read back, that is,
    // when the box no longer holds F7.
    QCOMPARE(said.contains(QStringLiteral("binds %1 to this script").arg(key)), key != QLatin1String("F7"));
}

void KeyReadBackTest::savingAgainBindsTheSameKeyOnly()
{
    test::TempDir game;
    test::WriteBytes(game / "wave.cfg", kScript);
    // The game's file already binds F4 to wave.cfg before the script is opened.
    const std::string config = test::Fixture("wolfconfig_mp.cfg") + BindLine("F4", "wave.cfg") + "\r\n";
    test::WriteBytes(game / "wolfconfig_mp.cfg", config);

    open(game / "wave.cfg");
    {
        test::ModalWatcher watcher;
        ui().mnuFileSave->trigger();
        QVERIFY(watcher.messages.isEmpty());
    }

    const std::string saved = test::ReadBytes(game / "wolfconfig_mp.cfg");
    QVERIFY(saved.ends_with("\r\nbind F4 \"exec wave.cfg\"\r\n"));
    // find and rfind agree only when "exec wave.cfg" appears once, so Save kept F4 as the only key
    // and added no second one.
    QCOMPARE(saved.find("exec wave.cfg"), saved.rfind("exec wave.cfg"));  // no second key plays it
}

// Undo of Open gives back the earlier file, so the box gives back the key
// that went with it; Redo the key read back. Save after Undo binds F7.
void KeyReadBackTest::undoOfOpenGivesBackTheKeyOfTheEarlierFile()
{
    test::TempDir game;
    test::WriteBytes(game / "wave.cfg", kScript);
    test::WriteBytes(game / "wolfconfig_mp.cfg",
                     test::Fixture("wolfconfig_mp.cfg") + BindLine("F4", "wave.cfg") + "\r\n");
    test::WriteBytes(game / "other.cfg", kScript);
    ui().activationKey->setText(QStringLiteral("F7"));
    open(game / "other.cfg");  // bound to no key: the box keeps F7
    QCOMPARE(ui().activationKey->text(), QStringLiteral("F7"));

    // Opening wave.cfg reads F4 back; Undo returns to other.cfg and F7, and Redo to F4.
    open(game / "wave.cfg");
    QCOMPARE(ui().activationKey->text(), QStringLiteral("F4"));
    test::Click(window(), "mnuEditUndo");
    QCOMPARE(window().currentFile(), Q(game / "other.cfg"));
    QCOMPARE(ui().activationKey->text(), QStringLiteral("F7"));
    test::Click(window(), "mnuEditRedo");
    QCOMPARE(ui().activationKey->text(), QStringLiteral("F4"));

    // Back at other.cfg with F7, Save must append an F7 line for other.cfg and keep the F4 line
    // for wave.cfg before it.
    test::Click(window(), "mnuEditUndo");
    {
        test::ModalWatcher watcher;
        ui().mnuFileSave->trigger();
        QVERIFY(watcher.messages.isEmpty());
    }
    const std::string saved = test::ReadBytes(game / "wolfconfig_mp.cfg");
    QVERIFY(saved.ends_with("\r\nbind F7 \"exec other.cfg\"\r\n"));
    QVERIFY(saved.find("bind F4 \"exec wave.cfg\"") != std::string::npos);  // F4 still plays the other script
}

QTEST_MAIN(KeyReadBackTest)
#include "key_read_back_test.moc"
