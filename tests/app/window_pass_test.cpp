// What a new player meets first: where the window opens and what it shows,
// the keyboard's way through it, and what the menus and messages say.
#include <QHelpEvent>
#include <QMenuBar>
#include <QToolTip>

#include "app/window_settings.h"
#include "app_test_support.h"
#include "base/twips.h"

using namespace tavrimo;

namespace {

WindowBounds StoredBounds() { return ReadWindowBounds(*OpenApplicationSettings()); }

// One run of the program as far as the window goes: opened where the
// settings say, left to the window manager until it has placed it, closed.
void StartAndClose()
{
    frmMain window;
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A window manager frames the window after it is mapped; give it the moment.
    QTest::qWait(300);
    window.close();
}

}  // namespace

class WindowPassTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init() { test::ClearSettings(); }

    void bounds_sixStartsLeaveTheSameRectangle();
    void firstStart_showsTheWholeLayout();
    void tabOrder_visitsTheColourButtonsLeftToRight();
    void menus_showTheirItemsTooltips_data();
    void menus_showTheirItemsTooltips();
};

void WindowPassTest::bounds_sixStartsLeaveTheSameRectangle()
{
    const WindowBounds placed{1500, 1200, 7200, 9000};
    WriteWindowBounds(*OpenApplicationSettings(), placed);
    for (int start = 1; start <= 6; ++start) {
        StartAndClose();
        const WindowBounds stored = StoredBounds();
        const QRect got(stored.left, stored.top, stored.width, stored.height);
        QVERIFY2(stored == placed,
                 qPrintable(QStringLiteral("start %1 left %2,%3 %4x%5 twips")
                                .arg(start)
                                .arg(got.x())
                                .arg(got.y())
                                .arg(got.width())
                                .arg(got.height())));
    }
}

void WindowPassTest::firstStart_showsTheWholeLayout()
{
    test::ShownWindow shown;
    QVERIFY(shown.open());
    const test::Controls& ui = shown.ui();
    const QRect visible = ui.clientArea->rect();
    for (QWidget* control : {static_cast<QWidget*>(ui.Frame3), static_cast<QWidget*>(ui.activationKey),
                             static_cast<QWidget*>(ui.Picture1), static_cast<QWidget*>(ui.addButton)}) {
        const QRect place(control->mapTo(ui.clientArea, QPoint(0, 0)), control->size());
        QVERIFY2(visible.contains(place), qPrintable(control->objectName()));
    }
    // What the first start stored is what the second start shows.
    const QRect first = shown.window().frameGeometry();
    shown.close();
    frmMain again;
    again.Form_Load();
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QTRY_COMPARE(again.frameGeometry(), first);
}

void WindowPassTest::tabOrder_visitsTheColourButtonsLeftToRight()
{
    test::ShownWindow shown;
    QVERIFY(shown.open());
    const test::Controls& ui = shown.ui();
    QList<QPushButton*> onScreen{ui.redButton,  ui.greenButton, ui.yellowButton, ui.blueButton,   ui.ltBlueButton,
                                 ui.pinkButton, ui.whiteButton, ui.blackButton,  ui.redOrigButton};
    std::sort(onScreen.begin(), onScreen.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    shown.window().activateWindow();
    onScreen.front()->setFocus(Qt::TabFocusReason);
    QStringList visited{onScreen.front()->objectName()};
    for (int step = 1; step < onScreen.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (QWidget* button : onScreen)
        expected << button->objectName();
    QCOMPARE(visited, expected);
}

void WindowPassTest::menus_showTheirItemsTooltips_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("tooltip");  // whether the item has one of its own
    QTest::newRow("game pace, switched on") << "mnuView"
                                            << "mnuViewGamePace" << true;
    QTest::newRow("status bar, without one") << "mnuView"
                                             << "mnuViewStatusBar" << false;
}

void WindowPassTest::menus_showTheirItemsTooltips()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(bool, tooltip);
    test::ShownWindow shown;
    QVERIFY(shown.open());
    frmMain& window = shown.window();
    auto* gamePace = window.findChild<QAction*>(QStringLiteral("mnuViewGamePace"));
    QVERIFY(gamePace);
    gamePace->trigger();  // on: it now says which com_maxfps it uses
    auto* popup = window.findChild<QMenu*>(menu);
    auto* action = window.findChild<QAction*>(item);
    QVERIFY(popup && action);
    QCOMPARE(!action->toolTip().isEmpty() && action->toolTip() != QString(action->text()).remove('&'), tooltip);
    popup->popup(window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QPoint at = popup->actionGeometry(action).center();
    QHelpEvent hover(QEvent::ToolTip, at, popup->mapToGlobal(at));
    QApplication::sendEvent(popup, &hover);
    if (tooltip)
        QTRY_COMPARE(QToolTip::text(), action->toolTip());
    else
        QVERIFY(QToolTip::text().isEmpty());
    QToolTip::hideText();
    popup->close();
}

QTEST_MAIN(WindowPassTest)
#include "window_pass_test.moc"
