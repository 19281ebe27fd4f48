// A player without a mouse composes, picks, changes, moves and saves, with
// keys alone: any mouse event fails the test.

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>

#include "app_test_support.h"

using namespace tavrimo;

namespace {

// Fails on any mouse event anywhere in the program.
class NoMouse : public QObject {
public:
    NoMouse() { qApp->installEventFilter(this); }
    ~NoMouse() override { qApp->removeEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            seen << QStringLiteral("%1 on %2").arg(int(event->type())).arg(watched->objectName());
            break;
        default:
            break;
        }
        return false;
    }
};

// Answers each modal dialog with keys: the file dialog takes `path` typed
// into its name field and Enter, a message box Enter.
class KeyAnswers {
public:
    explicit KeyAnswers(QString path) : path_(std::move(path))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    QStringList dialogs;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_ || !QApplication::focusWidget() || QApplication::focusWidget()->window() != modal)
            return;
        last_ = modal;
        QWidget* focus = QApplication::focusWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            dialogs << box->text();
        } else if (qobject_cast<QFileDialog*>(modal)) {
            dialogs << modal->windowTitle() + ": " + focus->objectName();
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(focus, path_);
        }
        QTest::keyClick(focus, Qt::Key_Return);
    }
    QString path_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

}  // namespace

class KeyboardOnlyTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void composePickChangeMoveAndSave();
};

void KeyboardOnlyTest::composePickChangeMoveAndSave()
{
    QTemporaryDir game;
    const QString config = game.filePath("wolfconfig_mp.cfg");
    test::WriteBytes(config.toStdString(), "bind F1 \"vote yes\"\r\n");
    test::ShownWindow shown;
    QVERIFY(shown.open());
    frmMain& window = shown.window();
    const test::Controls& ui = shown.ui();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    NoMouse noMouse;

    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    };
    const auto type = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), QLatin1String(text)); };
    // Tab from control to control until `target` has the focus.
    const auto tabTo = [&key](QWidget* target) {
        for (int step = 0; step < 40 && QApplication::focusWidget() != target; ++step)
            key(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };

    // The name box has the focus at the start.
    QCOMPARE(QApplication::focusWidget(), ui.rtName);
    // "Wolfie", its last two letters red; the delay 25; Tab to Add, Space.
    type("Wolfie");
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    key(Qt::Key_1, Qt::ControlModifier);
    QVERIFY(tabTo(ui.rtDelay));
    key(Qt::Key_A, Qt::ControlModifier);
    type("25");
    QVERIFY(tabTo(ui.addButton));
    key(Qt::Key_Space);
    QCOMPARE(test::FramesText(window), QStringLiteral("Wolfie/25"));

    // "Blue" all blue, delay 7, added with Alt+A from the delay box (the
    // button's press shows for a moment before it acts, as a mnemonic's does).
    QVERIFY(tabTo(ui.rtName));
    key(Qt::Key_A, Qt::ControlModifier);
    type("Blue");
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_4, Qt::ControlModifier);
    QVERIFY(tabTo(ui.rtDelay));
    key(Qt::Key_A, Qt::ControlModifier);
    type("7");
    key(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(test::FramesText(window), QStringLiteral("Wolfie/25|Blue/7"));

    // The first frame picked in the list: to its top, Space.
    QVERIFY(tabTo(ui.rtList));
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Space);
    QCOMPARE(window.selectedFrame(), 1);
    QCOMPARE(ui.rtName->Text(), QStringLiteral("Wolfie"));

    // Its delay changed to 50 with Alt+G, then moved down with Alt+Down.
    QVERIFY(tabTo(ui.rtDelay));
    key(Qt::Key_A, Qt::ControlModifier);
    type("50");
    key(Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(test::FramesText(window), QStringLiteral("Wolfie/50|Blue/7"));
    // Change lets the frame go: picked again, it moves down.
    QVERIFY(tabTo(ui.rtList));
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Space);
    QCOMPARE(window.selectedFrame(), 1);
    key(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(test::FramesText(window), QStringLiteral("Blue/7|Wolfie/50"));
    QVERIFY(test::ShownInStep(window));

    // File > Save through the menu's letters; the file dialog answered with keys.
    const QString script = game.filePath("wave.cfg");
    KeyAnswers answers(script);
    key(Qt::Key_F, Qt::AltModifier);
    QMenu* file = ui.mnuFile;
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_S);
    QTRY_COMPARE(window.currentFile(), QDir::toNativeSeparators(script));
    QCOMPARE(answers.dialogs, QStringList{"Save As: fileNameEdit"});

    const std::string written = test::ReadBytes(script.toStdString());
    QCOMPARE(written.substr(written.find("set name")),
             std::string("set name ^4Blue\r\nwait 7\r\nset name ^8Wolf^1ie\r\nwait 50\r\n"));
    QCOMPARE(test::ReadBytes(config.toStdString()),
             std::string("bind F1 \"vote yes\"\r\nbind F3 \"exec wave.cfg\"\r\n"));
    QVERIFY2(noMouse.seen.isEmpty(), qPrintable(noMouse.seen.join(", ")));
}

QTEST_MAIN(KeyboardOnlyTest)
#include "keyboard_only_test.moc"
