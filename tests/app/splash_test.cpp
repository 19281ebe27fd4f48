// Start-up: the splash ends once, by whichever trigger comes first, and the
// main window first appears where the settings put it; a script named on the
// command line opens once the main window is shown.

#include <QLabel>
#include <QPointer>

#include "app/module1.h"
#include "app/splash_window.h"
#include "app_test_support.h"
#include "assets/assets.h"
#include "base/box_font.h"
#include "base/twips.h"
#include "message_box_catcher.h"

using namespace tavrimo;

namespace {

// Records where the main window is each time it is shown.
class ShowRecorder : public QObject {
public:
    // One frame rectangle for each Show event. The splash test expects exactly one, so a second
    // show would be caught.
    QList<QRect> shownAt;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            shownAt << static_cast<QWidget*>(watched)->frameGeometry();
        // Returning false lets the Show event reach the window as usual.
        return false;
    }
};

// Looks for the splash among the main window's children, which gives null once the splash has been
// deleted.
frmSplash* FindSplash(frmMain& window) { return window.findChild<frmSplash*>(); }

}  // namespace

class SplashTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    // Points settings at a temporary folder for the whole test case, so the real user settings are
    // never read or written.
    void initTestCase() { test::IsolateSettings(settingsDir_); }

    void endsOnceAtTheFirstTrigger_data();
    void endsOnceAtTheFirstTrigger();
    void layoutAndTimer();
    void opensTheNamedScriptOnceShown_data();
    void opensTheNamedScriptOnceShown();
};

// One row for each way the splash can be ended.
void SplashTest::endsOnceAtTheFirstTrigger_data()
{
    QTest::addColumn<QString>("trigger");
    for (const char* trigger : {"timer", "click", "picture", "letter key", "function key"})
        QTest::newRow(trigger) << QString::fromLatin1(trigger);
}

void SplashTest::endsOnceAtTheFirstTrigger()
{
    QFETCH(QString, trigger);
    {
        // The block closes the settings object, so the values are stored before Main reads them.
        // The bounds are in twips, stored as strings.
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
        settings.setValue("Settings/MainLeft", "1200");
        settings.setValue("Settings/MainTop", "900");
        settings.setValue("Settings/MainWidth", "6000");
        settings.setValue("Settings/MainHeight", "7000");
    }
    // Main loads the main window hidden and shows the splash over it.
    const auto program = Module1::Main();
    frmMain& window = *program->mainWindow;
    ShowRecorder recorder;
    window.installEventFilter(&recorder);

    // QPointer turns null when the splash is deleted, which is how the end of the splash is
    // observed.
    QPointer<frmSplash> splash = FindSplash(window);
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QVERIFY(!window.isVisible());  // loaded, hidden behind the splash
    // The splash's own timer is running and will end it if nothing else does first.
    QVERIFY(splash->Timer1->isActive());

    if (trigger == "timer") {
        // Restarting with a 1 ms interval makes the timer fire almost at once.
        splash->Timer1->setInterval(1);  // stands for the 15 seconds
        splash->Timer1->start();
    } else if (trigger == "click") {
        QTest::mouseClick(splash, Qt::LeftButton, {}, QPoint(20, 20));
    } else if (trigger == "picture") {
        QTest::mouseClick(splash->Picture1, Qt::LeftButton);
    } else if (trigger == "letter key") {
        splash->activateWindow();
        // A letter key gives both a key-down and a character event, so the splash can be triggered
        // twice. The single recorded show proves only one of them takes effect.
        QTest::keyClick(splash->Picture1, Qt::Key_A);  // key-down and a character
    } else {
        // A function key produces a key-down with no character.
        QTest::keyClick(splash->Picture1, Qt::Key_F5);
    }
    QTRY_VERIFY(window.isVisible());
    QTRY_VERIFY(splash.isNull());
    // Exactly one show, whichever trigger was used.
    QCOMPARE(recorder.shownAt.size(), 1);
    // TwipsRect converts the stored twips to pixels for this window, so the window opens where the
    // settings put it.
    QCOMPARE(recorder.shownAt.first(), TwipsRect(1200, 900, 6000, 7000, &window));
    // Once the splash is gone, the focus reaches the name box.
    QTRY_VERIFY(test::Controls(window).rtName->hasFocus());
    window.close();
}

void SplashTest::layoutAndTimer()
{
    frmMain window;
    // The splash is built directly on a window, without Main, so its layout can be measured.
    auto* splash = new frmSplash(&window);
    QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
    QCOMPARE(splash->windowTitle(), QString());
    // The client area is the picture's, which 9210 x 7260 twips give within a pixel.
    const QSize designed(TwipsToPixels(9210, splash), TwipsToPixels(7260, splash));
    // The picture's size in twips is rounded to pixels, so a difference of one pixel either way is
    // allowed.
    const QSize difference = splash->size() - designed;
    QVERIFY(std::abs(difference.width()) <= 1 && std::abs(difference.height()) <= 1);
    // Drawn offscreen, the window's edges are the picture's, to its last row
    // and column: no strip of the window's ground.
    const QImage picture = QImage(QString(assets::kSplash)).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Pixels are compared only at a ratio of 1. At any other ratio the grab is scaled and its size
    // no longer matches the picture.
    if (drawn.devicePixelRatio() == 1.0) {
        QCOMPARE(drawn.size(), picture.size());
        const int right = picture.width() - 1, bottom = picture.height() - 1;
        for (int x = 0; x <= right; ++x) {
            QCOMPARE(drawn.pixel(x, 0), picture.pixel(x, 0));
            QCOMPARE(drawn.pixel(x, bottom), picture.pixel(x, bottom));
        }
        for (int y = 0; y <= bottom; ++y) {
            QCOMPARE(drawn.pixel(0, y), picture.pixel(0, y));
            QCOMPARE(drawn.pixel(right, y), picture.pixel(right, y));
        }
    }
    // The picture's place and size within the splash, in twips.
    QCOMPARE(splash->Picture1->geometry(), TwipsRect(3830, 2760, 1550, 605, splash));
    // The timer is 15000 ms, which is the 15 seconds the timer row stands in for.
    QCOMPARE(splash->Timer1->interval(), 15000);
    QVERIFY(splash->Timer1->isActive());
    QVERIFY(!splash->Picture1->pixmap().isNull());
    splash->endSplash();
    splash->endSplash();  // a second trigger finds nothing to end
    // endSplash shows the main window.
    QVERIFY(window.isVisible());
    window.close();
}

void SplashTest::opensTheNamedScriptOnceShown_data()
{
    QTest::addColumn<QByteArray>("content");  // "none": no file named; "missing": no such file
    QTest::addColumn<int>("frames");
    QTest::addColumn<QStringList>("messages");
    // Two frames whose delays are 10 and 25. The lines end in CR LF.
    QTest::newRow("a script") << QByteArray("// x\r\nset name ^1ab\r\nwait 10\r\nset name ^2cd\r\nwait 25\r\n") << 2
                              << QStringList();
    QTest::newRow("an empty file") << QByteArray() << 0 << QStringList();
    // This file is never written, so opening it brings up one message box.
    QTest::newRow("a missing file") << QByteArray("missing") << 0 << QStringList{"Could not read file."};
    QTest::newRow("no file named") << QByteArray("none") << 0 << QStringList();
}

void SplashTest::opensTheNamedScriptOnceShown()
{
    QFETCH(QByteArray, content);
    QFETCH(int, frames);
    QFETCH(QStringList, messages);
    test::ClearSettings();
    QTemporaryDir game;
    // When no file is named, Main receives an empty path. For every other row it receives the
    // file's path, whether or not the file exists.
    const QString script = content == "none" ? QString() : game.filePath(QStringLiteral("wave.cfg"));
    if (content != "none" && content != "missing")
        test::WriteBytes(script.toStdString(), content.toStdString());

    // Records message boxes as they appear, so a box cannot block the test.
    test::MessageBoxCatcher catcher;
    const auto program = Module1::Main(script);
    frmMain& window = *program->mainWindow;
    QPointer<frmSplash> splash = FindSplash(window);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    // After a short wait, no script should have opened while the splash is still up.
    QTest::qWait(50);
    QCOMPARE(window.currentFile(), QString());  // nothing opens behind the splash

    // Space ends the splash, which shows the main window and then opens the script.
    QTest::keyClick(splash->Picture1, Qt::Key_Space);
    QTRY_VERIFY(window.isVisible());
    // This holds on every row, so even a missing file ends up as the current file name while no
    // frame is loaded.
    QTRY_COMPARE(window.currentFile(), script);
    QTRY_COMPARE(catcher.caught().size(), messages.size());
    QCOMPARE(window.frameCount(), frames);
    QCOMPARE(test::DelayItems(window), frames ? QStringList({"10", "25"}) : QStringList());
    for (const test::CaughtMessageBox& box : catcher.caught()) {
        // Messages are taken in the order they appeared.
        QCOMPARE(box.text, messages.takeFirst());
        // Each box belongs to the main window and uses BoxFont.
        QCOMPARE(box.parent, QPointer<QWidget>(&window));
        QCOMPARE(box.font, BoxFont());  // as the window's boxes
    }
    window.close();
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
