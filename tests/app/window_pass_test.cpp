// What a new player meets first: where the window opens and what it shows,
// the keyboard's way through it, and what the menus and messages say.
#include <QAbstractItemView>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include "app/window_settings.h"
#include "app_test_support.h"
#include "base/twips.h"
#include "colour/coded_name.h"
#include "colour/game_drawing.h"
#include "colour/game_name_check.h"
#include "colour/name_document.h"

using namespace tavrimo;

namespace {

// Reads the window bounds as they are stored in the application's settings.
WindowBounds StoredBounds() { return ReadWindowBounds(*OpenApplicationSettings()); }

// One run of the program as far as the window goes: opened where the
// settings say, left to the window manager until it has placed it, closed.
void StartAndClose()
{
    frmMain window;
    // Form_Load runs before show, so the window takes its place from the settings.
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A window manager frames the window after it is mapped; give it the moment.
    QTest::qWait(300);
    // The bounds are stored again by the close.
    window.close();
}

// A name as the game draws it: each run of one colour as "rrggbb:text ".
QString Drawn(const ColouredText& text)
{
    QString out;
    // The first character opens a run unless its colour equals this starting value.
    ColourValue current = 0xFFFFFFFFu;
    for (const ColouredChar& c : text) {
        if (c.colour != current) {
            current = c.colour;
            // Each run starts with a blank and six zero-padded lowercase hex digits. A colour of
            // 0xFF00 writes " 00ff00:" before its characters.
            out += QStringLiteral(" %1:").arg(c.colour, 6, 16, QLatin1Char('0'));
        }
        out += QChar::fromLatin1(c.byte);
    }
    return out;
}

// First keeps what the game's name check keeps of the coded name, then draws it as the game would.
QString DrawnByTheGame(const std::string& codedName) { return Drawn(GameDrawnName(CheckGameName(codedName).keptName)); }

}  // namespace

class WindowPassTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    // Settings live in a temporary folder for the whole test case.
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    // Every test starts with empty settings, so no test sees bounds or folders left by another.
    void init() { test::ClearSettings(); }

    void bounds_sixStartsLeaveTheSameRectangle();
    void firstStart_showsTheWholeLayout();
    void tabOrder_visitsTheColourButtonsLeftToRight();
    void menus_showTheirItemsTooltips_data();
    void paste_readsACodedNameAsTheGame_data();
    void paste_readsACodedNameAsTheGame();
    void open_saysHowManyCodesItDropped_data();
    void open_saysHowManyCodesItDropped();
    void fileDialogs_startInTheGameFolderThenTheLastUsed();
    void paste_tooManyLinesSaysHowManyFit_data();
    void paste_tooManyLinesSaysHowManyFit();
    void delays_showWholeOnceTheListScrolls();
    void menus_showTheirItemsTooltips();
};

void WindowPassTest::bounds_sixStartsLeaveTheSameRectangle()
{
    // In twips: left, top, width and height.
    const WindowBounds placed{1500, 1200, 7200, 9000};
    WriteWindowBounds(*OpenApplicationSettings(), placed);
    // Each start reads the bounds and each close stores them again. If a start moved the window
    // even slightly, the stored rectangle would drift further on every run.
    for (int start = 1; start <= 6; ++start) {
        StartAndClose();
        const WindowBounds stored = StoredBounds();
        const QRect got(stored.left, stored.top, stored.width, stored.height);
        // On failure, reports which start changed the rectangle and what it stored.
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
        // The control's rectangle in client-area coordinates, which must lie wholly within the
        // visible area.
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
    // QTRY is used because a window manager may place the window after it is exposed.
    QTRY_COMPARE(again.frameGeometry(), first);
}

void WindowPassTest::tabOrder_visitsTheColourButtonsLeftToRight()
{
    test::ShownWindow shown;
    QVERIFY(shown.open());
    const test::Controls& ui = shown.ui();
    QList<QPushButton*> onScreen{ui.redButton,  ui.greenButton, ui.yellowButton, ui.blueButton,   ui.ltBlueButton,
                                 ui.pinkButton, ui.whiteButton, ui.blackButton,  ui.redOrigButton};
    // Sorting by x makes the expected order the on-screen order from left to right.
    std::sort(onScreen.begin(), onScreen.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    // The window's own focus widget: without a window manager the window
    // may never become the active one.
    const frmMain& window = shown.window();
    // The first button gets the focus, then Tab is pressed once for each of the others.
    onScreen.front()->setFocus(Qt::TabFocusReason);
    QStringList visited{window.focusWidget()->objectName()};
    for (int step = 1; step < onScreen.size(); ++step) {
        // The key goes to the focus widget directly, since the window may never be activated.
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        visited << window.focusWidget()->objectName();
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
    // Rows with true must show the item's own tooltip, and rows with false must show none.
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
    // Triggering Game Pace changes its tooltip, which the true row then expects to see.
    gamePace->trigger();  // on: it now says which com_maxfps it uses
    auto* popup = window.findChild<QMenu*>(menu);
    auto* action = window.findChild<QAction*>(item);
    QVERIFY(popup && action);
    // A QAction that has no tooltip set reports its text with the ampersands removed, so an item
    // has a tooltip of its own only if its tooltip is non-empty and differs from that text.
    QCOMPARE(!action->toolTip().isEmpty() && action->toolTip() != QString(action->text()).remove('&'), tooltip);
    popup->popup(window.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    const QPoint at = popup->actionGeometry(action).center();
    // A tooltip event at the centre of the item stands in for hovering over it.
    QHelpEvent hover(QEvent::ToolTip, at, popup->mapToGlobal(at));
    QApplication::sendEvent(popup, &hover);
    if (tooltip)
        QTRY_COMPARE(QToolTip::text(), action->toolTip());
    else
        QVERIFY(QToolTip::text().isEmpty());
    // Hides the tooltip and closes the menu, so the next row starts without either.
    QToolTip::hideText();
    popup->close();
}

void WindowPassTest::paste_readsACodedNameAsTheGame_data()
{
    QTest::addColumn<QString>("coded");
    QTest::addColumn<QString>("runs");  // the palette digit before each run, as test::DigitRuns writes it
    // Going by the expected runs, ^0 and ^8 both read as palette digit 8, and ^9 reads as 1.
    QTest::newRow("digits") << "^0a^1b^2c^3d^4e^5f^6g^7h^8i^9j"
                            << "8a1b2c3d4e5f6g7h8i1j";
    // Letter codes cycle through digits 1 to 8: a to h give 1 to 8, i starts again at 1, and y and
    // z give 1 and 2.
    QTest::newRow("letters a to h") << "^ax^bx^cx^dx^ex^fx^gx^hx"
                                    << "1x2x3x4x5x6x7x8x";
    QTest::newRow("letters i to p") << "^ix^jx^kx^lx^mx^nx^ox^px"
                                    << "1x2x3x4x5x6x7x8x";
    QTest::newRow("letters q to x") << "^qx^rx^sx^tx^ux^vx^wx^xx"
                                    << "1x2x3x4x5x6x7x8x";
    QTest::newRow("letters y and z") << "^yx^zx"
                                     << "1x2x";
    QTest::newRow("capitals A to H") << "^Ax^Bx^Cx^Dx^Ex^Fx^Gx^Hx"
                                     << "1x2x3x4x5x6x7x8x";
    QTest::newRow("capitals I to P") << "^Ix^Jx^Kx^Lx^Mx^Nx^Ox^Px"
                                     << "1x2x3x4x5x6x7x8x";
    QTest::newRow("capitals Q to X") << "^Qx^Rx^Sx^Tx^Ux^Vx^Wx^Xx"
                                     << "1x2x3x4x5x6x7x8x";
    QTest::newRow("capitals Y and Z") << "^Yx^Zx"
                                      << "1x2x";
    // Only the letter straight after the caret is a code, so "ay" stays text in colour 1.
    QTest::newRow("a letter code is red") << "^Aay"
                                          << "1ay";
    QTest::newRow("a final caret stays") << "^1abc^"
                                         << "1abc^";
    QTest::newRow("a caret before a sign stays") << "^1a^!b"
                                                 << "1a^!b";
    QTest::newRow("a caret before a blank stays") << "^1a^ b"
                                                  << "1a^ b";
    // A caret that does not start a code stays as text, while the next caret and its digit still
    // form a code.
    QTest::newRow("a caret before a code") << "^1a^^2b"
                                           << "1a^2b";
    // Text before any code takes digit 8.
    QTest::newRow("text before any code") << "ab^1c"
                                          << "8ab1c";
    QTest::newRow("a caret alone") << "^"
                                   << "8^";
}

// The pasted name, saved as Save writes it, is drawn by the game as the
// game draws the coded name itself.
void WindowPassTest::paste_readsACodedNameAsTheGame()
{
    QFETCH(QString, coded);
    QFETCH(QString, runs);
    test::ShownWindow shown;
    QVERIFY(shown.open());
    QGuiApplication::clipboard()->setText(coded);
    shown.ui().rtName->setFocus();
    test::Click(shown.window(), "mnuEditPasteCodedName");
    const ColouredText pasted = shown.ui().rtName->colouredText();
    QCOMPARE(test::DigitRuns(pasted), runs);
    // Writes the pasted name as Save does, with black as the default colour, then reads back the
    // coded name from that document.
    const std::string saved = CodedNameFromRtf(WriteNameDocument(pasted, kBlack)).codedName;
    // Both names go through the same game check and drawing, so any colour change made by the
    // paste shows up as a difference.
    QCOMPARE(DrawnByTheGame(saved), DrawnByTheGame(coded.toStdString()));
}

void WindowPassTest::open_saysHowManyCodesItDropped_data()
{
    QTest::addColumn<QString>("names");  // one frame a name, "|" between them
    QTest::addColumn<QString>("note");   // in the status bar's whole text; empty: no such note
    // The three dropped codes are counted over both frames of the file together.
    QTest::newRow("three over two frames") << "^Aab^0c^1d|^zq^5r"
                                           << "3 colour codes the palette cannot show were dropped.";
    QTest::newRow("one") << "^1a^xb"
                         << "1 colour code the palette cannot show was dropped.";
    // Palette digits and carets that do not start a code drop nothing, so no note appears.
    QTest::newRow("palette digits and carets only") << "^1a^9b^!c^"
                                                    << "";
}

void WindowPassTest::open_saysHowManyCodesItDropped()
{
    QFETCH(QString, names);
    QFETCH(QString, note);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("wave.cfg"));
    QFile script(file);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each name becomes a "set name" line followed by "wait 10", ending in CR LF and written as
    // Latin-1.
    for (const QString& name : names.split('|'))
        script.write(("set name " + name + "\r\nwait 10\r\n").toLatin1());
    script.close();
    test::ShownWindow shown;
    QVERIFY(shown.open());
    shown.window().OpenFile(file);
    // One frame for each name, even for names whose codes were dropped.
    QCOMPARE(shown.window().frames().frames().size(), static_cast<std::size_t>(names.count('|') + 1));
    // The status bar's whole text is read from its tooltip.
    const QString status = shown.ui().statusText->toolTip();
    if (note.isEmpty())
        QVERIFY2(!status.contains(QStringLiteral("colour code")), qPrintable(status));
    else
        QVERIFY2(status.contains(note), qPrintable(status));
}

void WindowPassTest::fileDialogs_startInTheGameFolderThenTheLastUsed()
{
#ifdef Q_OS_WIN
    QSKIP("Windows finds the game through the registry and Documents, not a home folder");
#else
    QTemporaryDir home;
    // A game folder under home, another under the XDG data folder, and an unrelated folder to save
    // into.
    for (const char* folder : {".wolf/main", "data/iortcw/main", "elsewhere"})
        QVERIFY(QDir(home.path()).mkpath(QLatin1String(folder)));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    // Restores HOME and XDG_DATA_HOME when the test leaves, unsetting XDG_DATA_HOME if it was
    // unset before.
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldDataHome);
    });
    // Canonical paths make a temporary folder reached through a symbolic link compare equal to the
    // dialog's folder.
    const auto canonical = [&home](const char* folder) { return QFileInfo(home.filePath(folder)).canonicalFilePath(); };

    test::ShownWindow shown;
    QVERIFY(shown.open());
    frmMain& window = shown.window();
    test::SetName(window, "a");
    // Adds a frame so there is something for Save As to write.
    test::Click(window, "addButton");
    QStringList startedIn;
    QList<QStringList> sidebars;
    // Builds a handler that records the dialog's starting folder and its sidebar entries, then
    // answers the dialog with the given file.
    const auto answer = [&](const QString& file) {
        return [&, file](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return;
            startedIn << QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
            QStringList places;
            if (auto* sidebar = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar")))
                for (int row = 0; row < sidebar->model()->rowCount(); ++row)
                    places << sidebar->model()->index(row, 0).data().toString();
            sidebars << places;
            test::AnswerFileDialog(file)(modal);
        };
    };
    const QString script = home.filePath("elsewhere/wave.cfg");
    {
        // The watcher answers the dialogs only while its block lasts.
        test::ModalWatcher watcher(answer(script));
        test::Click(window, "mnuFileSaveAs");
    }
    {
        test::ModalWatcher watcher(answer(QString()));
        test::Click(window, "mnuFileOpen");
    }
    {
        test::ModalWatcher watcher(answer(QString()));
        test::Click(window, "mnuFileImportName");
    }
    // Save As starts in the home game folder rather than the XDG one. Open and Import Name then
    // start where the script was saved.
    QCOMPARE(startedIn, (QStringList{canonical(".wolf/main"), canonical("elsewhere"), canonical("elsewhere")}));
    for (const QStringList& places : sidebars) {
        QVERIFY2(places.size() >= 2, qPrintable(places.join(" | ")));
        // The sidebar must hold at least two places and no place twice.
        QCOMPARE(QSet<QString>(places.begin(), places.end()).size(), places.size());
    }
#endif
}

void WindowPassTest::paste_tooManyLinesSaysHowManyFit_data()
{
    QTest::addColumn<int>("inList");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("message");  // a part of it
    const int capacity = FrameList::kCapacity;
    QTest::newRow("150 into an empty list")
        << 0 << 150 << QStringLiteral("holds 150 names, but only %1 more fit").arg(capacity);
    // Room for 2 when 3 lines are pasted, so the message says only 2 more fit.
    QTest::newRow("3 with room for 2") << capacity - 2 << 3 << "holds 3 names, but only 2 more fit";
    // A full list gets its own message.
    QTest::newRow("1 into a full list") << capacity << 1 << "The frame list is full";
}

void WindowPassTest::paste_tooManyLinesSaysHowManyFit()
{
    QFETCH(int, inList);
    QFETCH(int, lines);
    QFETCH(QString, message);
    test::ShownWindow shown;
    QVERIFY(shown.open());
    frmMain& window = shown.window();
    test::SetName(window, "a");
    // Each click adds a frame named "a".
    for (int i = 0; i < inList; ++i)
        test::Click(window, "addButton");
    QCOMPARE(window.frameCount(), inList);
    QStringList clipboard;
    for (int i = 0; i < lines; ++i)
        clipboard << QStringLiteral("^1n%1").arg(i);
    QGuiApplication::clipboard()->setText(clipboard.join("\r\n"));
    // Paste goes to the list only while it has the focus; without a window
    // manager nothing makes the window active, so the test does.
    QApplication::setActiveWindow(&window);
    shown.ui().rtList->setFocus();
    QTRY_VERIFY(shown.ui().rtList->hasFocus());
    test::ModalWatcher watcher;
    test::Click(window, "mnuEditPasteCodedName");
    // One message is shown and the frame count is unchanged: none of the lines were added.
    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY2(watcher.messages.first().contains(message), qPrintable(watcher.messages.first()));
    QCOMPARE(window.frameCount(), inList);
}

void WindowPassTest::delays_showWholeOnceTheListScrolls()
{
    test::ShownWindow shown;
    QVERIFY(shown.open());
    frmMain& window = shown.window();
    const test::Controls& ui = shown.ui();
    test::SetName(window, "a");
    // Thirty frames, ten for each delay, which is enough to make the list scroll.
    for (const char* delay : {"100", "250", "999"}) {
        ui.rtDelay->SetText(QString::fromLatin1(delay));
        for (int i = 0; i < 10; ++i)
            test::Click(window, "addButton");
    }
    QTRY_VERIFY(ui.rtList->verticalScrollBar()->isVisible());
    // The focus frame's horizontal margin plus one pixel is allowed on each side of the text.
    const int margin = ui.delayList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui.delayList) + 1;
    for (int row = 0; row < ui.delayList->count(); ++row) {
        QListWidgetItem* item = ui.delayList->item(row);
        // A delay shows whole when the viewport is at least as wide as its text plus both margins.
        const int needed = ui.delayList->fontMetrics().horizontalAdvance(item->text()) + 2 * margin;
        QVERIFY2(ui.delayList->viewport()->width() >= needed,
                 qPrintable(QStringLiteral("%1 needs %2 px, the list shows %3")
                                .arg(item->text())
                                .arg(needed)
                                .arg(ui.delayList->viewport()->width())));
    }
    // The wheel over the delays still moves both lists.
    ui.delayList->verticalScrollBar()->setValue(ui.delayList->verticalScrollBar()->maximum());
    QTRY_VERIFY(ui.rtList->verticalScrollBar()->value() > 0);
}

QTEST_MAIN(WindowPassTest)
#include "window_pass_test.moc"
