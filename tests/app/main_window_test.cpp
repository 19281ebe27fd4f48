// The editor window: layout, settings, the frame list, name editing and the
// preview, driven through its controls and menu items as a player drives them.

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>

#include "app/caret_blink.h"
#include "app/window_settings.h"
#include "app_test_support.h"
#include "base/twips.h"
#include "colour/coded_name.h"
#include "colour/name_document.h"
#include "editing_steps.h"

using namespace tavrimo;

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Holds the settings store for the whole run; test::IsolateSettings points the settings at
    // this directory once in initTestCase, so no test touches the user's real settings.
    QTemporaryDir settingsDir_;

    // A loaded window with the name box holding `name` in one colour.
    static void SetName(frmMain& window, const QString& name, ColourValue colour = kBlack)
    {
        // Builds one ColouredText cell per character, each converted to a single Windows-1252 byte
        // by taking the front of its conversion, all in the same colour, and hands the whole run
        // to the name box at once.
        const test::Controls ui(window);
        ColouredText text;
        for (QChar c : name)
            text.push_back({ToWindows1252(QString(c)).front(), colour});
        // The second argument is the colour the box is left with for further typing, so a later
        // keystroke continues in `colour`.
        ui.rtName->setColouredText(text, colour);
    }

    // A shown window holding frames "f0".."f<count-1>" with delays 0..count-1.
    static void FillList(frmMain& window, int count)
    {
        const test::Controls ui(window);
        // Form_Load runs before show, matching the order every other test uses, so the frames
        // below are added to a loaded window.
        window.Form_Load();
        window.show();
        // The window must be exposed before filling: the scrolling tests that use this depend on
        // real viewport sizes and visual item rectangles.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Frame i gets name "fi" and delay i, so a test can tell a frame's index from either list;
        // for example, item 24 reads "f24" with delay 24.
        for (int i = 0; i < count; ++i) {
            SetName(window, QStringLiteral("f%1").arg(i));
            ui.rtDelay->SetText(QString::number(i));
            test::Click(window, "addButton");
        }
    }

    // Each delay shown stands beside its frame's line, and a line shown in
    // full has its delay shown.
    static void VerifyRowsBesideLines(const frmMain& window)
    {
        const test::Controls ui(window);
        // Both viewport rectangles are in each list's own viewport coordinates, the same
        // coordinates visualItemRect and cursorRect return, so the contains checks below need no
        // mapping.
        const QRect namesArea = ui.rtList->viewport()->rect();
        const QRect delaysArea = ui.delayList->viewport()->rect();
        int shown = 0;
        for (int row = 0; row < ui.delayList->count(); ++row) {
            const QRect item = ui.delayList->visualItemRect(ui.delayList->item(row));
            // Row N of the delay list is paired with text block N of rtList, since each frame is
            // one line of the names document.
            const QRect line = ui.rtList->cursorRect(QTextCursor(ui.rtList->document()->findBlockByNumber(row)));
            // Both centres are mapped into window coordinates, so the two lists' vertical
            // positions can be compared even though each scrolls on its own.
            const int itemY = ui.delayList->viewport()->mapTo(&window, item.center()).y();
            const int lineY = ui.rtList->viewport()->mapTo(&window, line.center()).y();
            const bool itemShown = delaysArea.contains(item.center());
            // A delay counts as beside its line when the centres differ by at most half an item's
            // height; for example, with 16-pixel items a 7-pixel gap passes and a 9-pixel gap
            // fails.
            if (itemShown)
                QVERIFY2(std::abs(itemY - lineY) <= item.height() / 2,
                         qPrintable(QStringLiteral("delay %1 at y %2, its line at %3").arg(row).arg(itemY).arg(lineY)));
            // The line rectangle is grown by 2 pixels above and below, so only a line wholly
            // inside the names viewport with some margin requires its delay to be visible; partly
            // clipped lines at the edges are not held to it.
            if (namesArea.contains(line.adjusted(0, -2, 0, 2)))
                QVERIFY2(itemShown, qPrintable(QStringLiteral("line %1 shown without its delay").arg(row)));
            shown += itemShown;
        }
        // Requiring more than five visible delays keeps the check from passing vacuously when the
        // lists have scrolled so that almost nothing lines up on screen.
        QVERIFY(shown > 5);
    }

    // The list controls and the stored frames always say the same thing.
    static void VerifyInStep(const frmMain& window)
    {
        QStringList names, delays;
        for (const AnimationFrame& frame : window.frames().frames()) {
            // Each stored frame keeps its name as an RTF document; it is read back and reduced to
            // plain text so it can be compared with the visible lines.
            names << ToQString(test::PlainText(ReadNameDocument(frame.nameRtf).text));
            delays << ToQString(frame.delayText);
        }
        QStringList lines = test::ListLines(window);
        QCOMPARE(lines.takeLast(), QString());  // each line ends with its break
        QCOMPARE(lines, names);
        // Both the names and the delays are compared in full order, so a frame that is added,
        // changed or removed in one list but not the other fails here.
        QCOMPARE(test::DelayItems(window), delays);
    }

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    // Clears stored settings before each test, so bounds saved by one test's window never decide
    // the starting geometry in the next.
    void init() { test::ClearSettings(); }

    void layout_data();
    void layout();
    void initialState();
    void frameCaptionsOnTheFrameLine_data();
    void frameCaptionsOnTheFrameLine();
    void colourButtonFaces();
    void colourButtonTooltips_data();
    void colourButtonTooltips();
    void textFont();
    void resizeKeepsControlsInPlace();
    void tabOrder();

    void settings_defaultsAndBadValues_data();
    void settings_defaultsAndBadValues();
    void settings_roundTrip();
    void settings_storedAsPlainDecimalText_data();
    void settings_storedAsPlainDecimalText();
    void settings_minimisedStoresNothing();
    void settings_maximisedStoresItsBounds();

    void frameList_sequences_data();
    void frameList_sequences();
    void frameList_pickLoadsTheFrameWithItsColours();
    void frameList_hundredAndFirstAddIsRefused();
    void frameList_listsScrollAsOne_data();
    void frameList_listsScrollAsOne();
    void frameList_clickOnADelayPicksItsFrame();

    void colourButton_colourTheSelectionAndGiveFocusBack();
    void colourButton_atTheCaretColoursWhatIsTypedNext();
    void enter_addsAFrameWhateverTheModifiers_data();
    void enter_addsAFrameWhateverTheModifiers();
    void nameBox_keepsOutLineBreaksAndForeignCharacters();
    void showCodedName_replacesTheNameInColour();

    void preview_playsEachFrameForItsDelay();
    void preview_sleepsWhenThereIsNothingToShow();
    void preview_followsEveryChangeAtOnce_data();
    void preview_followsEveryChangeAtOnce();
    void preview_doesNotRedrawTheFrameOnShow();
    void caretStopsBlinkingWithoutInput();
};

// ---------------------------------------------------------------------------
// Layout

void MainWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // Every rectangle is in twips, as x, y, width and height; layout() converts it with TwipsRect
    // for the window under test before comparing it with the pixel geometry.
    const struct {
        const char* name;
        QRect twips;
    } rows[] = {
        {"Frame2", {0, 480, 4695, 735}},           {"rtShow", {120, 720, 4455, 375}},
        {"Frame1", {0, 1200, 4695, 4695}},         {"Label1", {120, 1440, 1215, 255}},
        {"Label2", {3960, 1440, 615, 255}},        {"rtList", {120, 1680, 3615, 3015}},
        {"delayList", {3960, 1680, 615, 2985}},    {"rtName", {120, 4680, 3615, 375}},
        {"rtDelay", {3960, 4680, 615, 375}},       {"redButton", {240, 5040, 375, 255}},
        {"greenButton", {600, 5040, 375, 255}},    {"yellowButton", {960, 5040, 375, 255}},
        {"blueButton", {1320, 5040, 375, 255}},    {"ltBlueButton", {1680, 5040, 375, 255}},
        {"pinkButton", {2040, 5040, 375, 255}},    {"whiteButton", {2400, 5040, 375, 255}},
        {"blackButton", {2760, 5040, 375, 255}},   {"redOrigButton", {3120, 5040, 375, 255}},
        {"addButton", {120, 5400, 1215, 375}},     {"changeButton", {1320, 5400, 1215, 375}},
        {"removeButton", {2520, 5400, 1215, 375}}, {"Frame3", {0, 6000, 4695, 615}},
        {"activationKey", {120, 6240, 4455, 285}}, {"Picture1", {0, 6720, 4695, 1215}},
    };
    // The row name is also the control's object name, which layout() looks up with findChild.
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.twips;
}

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    frmMain window;
    const test::Controls ui(window);
    // findChild searches the whole tree, so the following parent check also makes sure the control
    // sits directly in the client area and not inside a group box.
    QWidget* control = window.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget(), ui.clientArea);
    // The comparison is exact: a one-pixel rounding difference between the window's twip
    // conversion and TwipsRect fails this test.
    QCOMPARE(control->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height(), &window));
}

void MainWindowTest::frameCaptionsOnTheFrameLine_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("inside");
    QTest::newRow("Preview") << "Frame2"
                             << "rtShow";
    QTest::newRow("Activation Key") << "Frame3"
                                    << "activationKey";
}

// Drawn offscreen: the frame's top line runs through the caption's letters,
// and the box it frames lies below that line and above the bottom one.
void MainWindowTest::frameCaptionsOnTheFrameLine()
{
#ifdef Q_OS_WIN
    QSKIP("Offscreen under Wine no letter of the caption reaches the grabbed picture, so there is no caption to "
          "find; the Windows plugin draws it on the frame line (the editor smoke test's picture shows it).");
#endif
    QFETCH(QString, frame);
    QFETCH(QString, inside);
    frmMain window;
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QGroupBox*>(frame);
    auto* control = window.findChild<QWidget*>(inside);
    // Only the group box is grabbed, so the image coordinates are relative to the box and not the
    // window.
    const QImage image = box->grab().toImage();
    // The middle pixel of the box is taken as the background colour; it lies inside the framed
    // area, away from both the caption and the border.
    const QRgb ground = image.pixel(image.width() / 2, image.height() / 2);
    // A row of the frame line: nearly all of the right half differs from the ground.
    const auto isLine = [&](int y) {
        int differ = 0, span = 0;
        for (int x = image.width() / 2; x < image.width() - 4; ++x, ++span)
            differ += image.pixel(x, y) != ground;
        return differ * 10 >= span * 9;
    };
    int topLine = -1, bottomLine = -1;
    // The top line is the first matching row in the upper half and the bottom line is the last
    // matching row in the lower half; each loop stops at its first hit.
    for (int y = 0; y < image.height() / 2 && topLine < 0; ++y)
        if (isLine(y))
            topLine = y;
    for (int y = image.height() - 1; y > image.height() / 2 && bottomLine < 0; --y)
        if (isLine(y))
            bottomLine = y;
    QVERIFY(topLine >= 0 && bottomLine >= 0);
    int firstInk = -1, lastInk = -1;
    // The caption's ink is looked for only from x = 4 up to the title's text advance, and rows
    // that are frame lines are skipped, so the border itself is not counted as caption ink.
    const int captionEnd = box->fontMetrics().horizontalAdvance(box->title());
    for (int y = 0; y < image.height() / 2; ++y)
        for (int x = 4; x < captionEnd; ++x)
            if (image.pixel(x, y) != ground && !isLine(y)) {
                firstInk = firstInk < 0 ? y : firstInk;
                lastInk = y;
            }
    // For the caption to lie on the frame line, its ink must start above the top line and end
    // below it.
    QVERIFY2(firstInk >= 0 && firstInk < topLine && topLine < lastInk,
             qPrintable(QStringLiteral("caption rows %1..%2, line at %3").arg(firstInk).arg(lastInk).arg(topLine)));
    // The control's geometry is in the client area's coordinates; subtracting the box position
    // puts it in the grabbed image's coordinates. The one-pixel margins require a gap between the
    // control and each line.
    const QRect within = control->geometry().translated(-box->pos());
    QVERIFY2(within.top() > topLine + 1 && within.bottom() < bottomLine - 1,
             qPrintable(QStringLiteral("%1 spans %2..%3 between lines at %4 and %5")
                            .arg(inside)
                            .arg(within.top())
                            .arg(within.bottom())
                            .arg(topLine)
                            .arg(bottomLine)));
}

// 8.25 points, which the name documents record as \fs17; the face itself is
// the one the documents name only on Windows, which has it.
void MainWindowTest::textFont()
{
    frmMain window;
    const test::Controls ui(window);
    // These widgets cover text editors, the list, labels, a framed caption, a button, the tool bar
    // and the status bar, so each kind of text-bearing control is held to the same size.
    const QList<QWidget*> texts{ui.rtShow, ui.rtList,        ui.delayList, ui.rtName,    ui.rtDelay,   ui.Label1,
                                ui.Label2, ui.activationKey, ui.Frame3,    ui.addButton, ui.tbToolBar, ui.sbStatusBar};
    for (QWidget* text : texts) {
        // An exact comparison with 8.25 is possible because the font is expected to carry that
        // fractional point size unchanged.
        QCOMPARE(text->font().pointSizeF(), 8.25);
#ifdef Q_OS_WIN
        QCOMPARE(text->font().family(), QStringLiteral("MS Sans Serif"));
#endif
    }
}

void MainWindowTest::initialState()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    QCOMPARE(window.windowTitle(), QStringLiteral("Tavrimo"));
    QCOMPARE(window.objectName(), QStringLiteral("frmMain"));
    QCOMPARE(ui.Frame2->title(), QStringLiteral("Preview"));
    QCOMPARE(ui.Frame1->title(), QString());
    QCOMPARE(ui.Frame3->title(), QStringLiteral("Activation Key"));
    QCOMPARE(ui.Label1->text(), QStringLiteral("Frames"));
    QCOMPARE(ui.Label2->text(), QStringLiteral("Delay"));
    QCOMPARE(ui.addButton->text(), QStringLiteral("Add"));
    QCOMPARE(ui.changeButton->text(), QStringLiteral("Change"));
    QCOMPARE(ui.removeButton->text(), QStringLiteral("Remove"));
    // The delay box starts at 10. The preview tests rely on this: a frame added without setting a
    // delay plays for 100.
    QCOMPARE(ui.rtDelay->Text(), QStringLiteral("10"));
    QCOMPARE(ui.activationKey->text(), QStringLiteral("F3"));
    QVERIFY(!ui.changeButton->isEnabled());
    QVERIFY(!ui.removeButton->isEnabled());
    QCOMPARE(window.frameCount(), 0);
    // selectedFrame is 1-based, with 0 meaning no frame is picked; previewPosition starts at 1,
    // the first frame.
    QCOMPARE(window.selectedFrame(), 0);
    QCOMPARE(window.previewPosition(), 1);
    QCOMPARE(window.currentFile(), QString());
    QVERIFY(!ui.Picture1->pixmap().isNull());
    for (QWidget* box : {static_cast<QWidget*>(ui.rtName), static_cast<QWidget*>(ui.rtList),
                         static_cast<QWidget*>(ui.delayList), static_cast<QWidget*>(ui.activationKey)})
        QCOMPARE(box->palette().color(QPalette::Base), QColor(192, 192, 192));
    const auto panels = ui.sbStatusBar->findChildren<QLabel*>();
    // The three labels are looked up among the status bar's children, which checks both that the
    // panels exist and that they are placed in the status bar.
    QVERIFY(panels.contains(ui.statusText) && panels.contains(ui.statusDate) && panels.contains(ui.statusTime));
    QCOMPARE(ui.statusText->text(), QStringLiteral("Status"));
    QVERIFY(!ui.statusDate->text().isEmpty());
    QVERIFY(!ui.statusTime->text().isEmpty());
}

void MainWindowTest::colourButtonFaces()
{
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each palette entry names its button by object name and gives the colour its face must show.
    for (const PaletteColour& colour : Palette()) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(colour.button.data(), colour.button.size()));
        QVERIFY(button);
        QVERIFY(button->text().isEmpty());
        const QImage face = button->grab().toImage();
        // Only the centre pixel of the grabbed face is checked; with no text on the button that
        // pixel is the fill colour.
        QCOMPARE(face.pixelColor(face.rect().center()), ToQColor(colour.value));
    }
}

void MainWindowTest::colourButtonTooltips_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tooltip");  // the help's names for the colours, and their keys
    // The ^N codes match the digits that test::DigitRuns prints for colours elsewhere in this
    // file; for example, red is 1, green is 2 and black is 8.
    const char* rows[][2]
        = {{"redButton", "Red (^1), Ctrl+1"},           {"greenButton", "Green (^2), Ctrl+2"},
           {"yellowButton", "Yellow (^3), Ctrl+3"},     {"blueButton", "Blue (^4), Ctrl+4"},
           {"ltBlueButton", "Light blue (^5), Ctrl+5"}, {"pinkButton", "Pink (^6), Ctrl+6"},
           {"whiteButton", "White (^7), Ctrl+7"},       {"blackButton", "Black (^8), Ctrl+8 or Ctrl+0"},
           {"redOrigButton", "Dark red (^9), Ctrl+9"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
}

void MainWindowTest::colourButtonTooltips()
{
    QFETCH(QString, button);
    QFETCH(QString, tooltip);
    frmMain window;
    // findChild's result is used without a null check, so a missing button crashes this row
    // instead of failing it.
    QCOMPARE(window.findChild<QPushButton*>(button)->toolTip(), tooltip);
}

void MainWindowTest::resizeKeepsControlsInPlace()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Geometries are captured after the window is shown, so they are the laid-out positions and
    // not those before the first layout.
    const QRect list = ui.rtList->geometry();
    const QRect key = ui.activationKey->geometry();
    window.resize(window.width() + 200, window.height() + 150);
    // QTRY_COMPARE waits because the tool bar picks up the new width only once the resize has been
    // processed; the toolbar spanning the client area confirms that the resize has taken effect
    // before the fixed controls are checked.
    QTRY_COMPARE(ui.tbToolBar->width(), ui.clientArea->width());
    QCOMPARE(ui.rtList->geometry(), list);
    QCOMPARE(ui.activationKey->geometry(), key);
    QCOMPARE(ui.tbToolBar->y(), 0);
    QCOMPARE(ui.sbStatusBar->width(), window.width());
}

void MainWindowTest::tabOrder()
{
    frmMain window;
    const test::Controls ui(window);
    // The colour buttons in their order on screen.
    const QList<QWidget*> expected{ui.rtName,     ui.rtDelay,       ui.addButton,    ui.delayList,     ui.removeButton,
                                   ui.redButton,  ui.greenButton,   ui.yellowButton, ui.blueButton,    ui.ltBlueButton,
                                   ui.pinkButton, ui.whiteButton,   ui.blackButton,  ui.redOrigButton, ui.rtList,
                                   ui.rtShow,     ui.activationKey, ui.changeButton};
    // Focus-chain widgets that are not in `expected` are skipped, and each widget is recorded on
    // its first visit only, so the test checks the relative order of the listed controls and
    // ignores any others in the chain.
    QList<QWidget*> chain;
    QWidget* widget = ui.rtName;
    do {
        if (expected.contains(widget) && !chain.contains(widget))
            chain << widget;
        widget = widget->nextInFocusChain();
    } while (widget != ui.rtName);
    QCOMPARE(chain, expected);
}

// ---------------------------------------------------------------------------
// Settings

void MainWindowTest::settings_defaultsAndBadValues_data()
{
    QTest::addColumn<QStringList>("stored");  // MainLeft, MainTop, MainWidth, MainHeight; empty = missing
    QTest::addColumn<QRect>("twips");         // a height of 0: as tall as the whole layout needs
    // With nothing stored, the height comes out as 0 and the test uses the window's own frame
    // height instead, so only the left, top and width defaults are fixed here.
    QTest::newRow("nothing stored") << QStringList{"", "", "", ""} << QRect(1000, 1000, 6500, 0);
    QTest::newRow("stored") << QStringList{"1500", "750", "7000", "8000"} << QRect(1500, 750, 7000, 8000);
    // Each field falls back on its own: left "abc" becomes 1000, top 750 is kept, the missing
    // width becomes 6500, and height "x9" becomes 6500.
    QTest::newRow("not numbers") << QStringList{"abc", "750", "", "x9"} << QRect(1000, 750, 6500, 6500);
    // A position on no screen makes the window fall back to the default corner at 1000, 1000, even
    // though the stored size is valid.
    QTest::newRow("off every screen") << QStringList{"900000", "900000", "6500", "6500"}
                                      << QRect(1000, 1000, 6500, 6500);
}

void MainWindowTest::settings_defaultsAndBadValues()
{
    QFETCH(QStringList, stored);
    QFETCH(QRect, twips);
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
        const char* keys[] = {"Settings/MainLeft", "Settings/MainTop", "Settings/MainWidth", "Settings/MainHeight"};
        for (int i = 0; i < 4; ++i)
            if (!stored[i].isEmpty())
                settings.setValue(keys[i], stored[i]);
    }
    frmMain window;
    window.Form_Load();
    QRect expected = TwipsRect(twips.x(), twips.y(), twips.width(), twips.height(), &window);
    if (twips.height() == 0)
        expected.setHeight(window.frameGeometry().height());
    // frameGeometry includes the window frame, so the stored twips describe the outer bounds of
    // the window, not its client area.
    QCOMPARE(window.frameGeometry(), expected);
}

void MainWindowTest::settings_roundTrip()
{
    QRect placed;
    {
        frmMain window;
        window.Form_Load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(60, 45, 390, 500);
        // setGeometry is applied asynchronously on some platforms, so the test waits for it before
        // recording the frame bounds.
        QTRY_COMPARE(window.geometry(), QRect(60, 45, 390, 500));
        placed = window.frameGeometry();
        window.close();
    }
    // Plain decimal text, as a single-precision value prints: "5850", not "5.85e+03".
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
    const QRegularExpression decimal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    for (const char* key : {"Settings/MainLeft", "Settings/MainTop", "Settings/MainWidth", "Settings/MainHeight"})
        QVERIFY2(decimal.match(settings.value(key).toString()).hasMatch(), qPrintable(settings.value(key).toString()));
    // The stored width is compared as a float with the pixel width converted to twips, so the
    // value is written without loss beyond single precision.
    QCOMPARE(settings.value("Settings/MainWidth").toString().toFloat(),
             static_cast<float>(PixelsToTwips(placed.width())));
    frmMain again;
    again.Form_Load();
    // A second window loaded from the same settings must land on exactly the frame bounds the
    // first one had when it closed.
    QCOMPARE(again.frameGeometry(), placed);
}

void MainWindowTest::settings_storedAsPlainDecimalText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("thousands") << 2250.0f << "2250";
    QTest::newRow("default") << 6500.0f << "6500";
    QTest::newRow("a half") << 1234.5f << "1234.5";
    QTest::newRow("negative") << -15.0f << "-15";
    QTest::newRow("a fraction") << 0.25f << "0.25";
    // A large value must still print every digit and not use exponent notation.
    QTest::newRow("a hundred million") << 1e8f << "100000000";
    // 0.1f is not exactly one tenth; the expected text is the shortest decimal that reads back to
    // the same float, not the full expansion of its value.
    QTest::newRow("a tenth, as short as reads back") << 0.1f << "0.1";
    QTest::newRow("zero") << 0.0f << "0";
}

void MainWindowTest::settings_storedAsPlainDecimalText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(SingleText(value), text);
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
        // Only the left edge varies; the other three fields are fixed defaults, so the read-back
        // below checks the left value alone.
        WriteWindowBounds(settings, {value, 1000, 6500, 6500});
    }
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
    QCOMPARE(settings.value("Settings/MainLeft").toString(), text);
    // The exact float comparison checks that the written text round-trips to the identical
    // single-precision value.
    QCOMPARE(ReadWindowBounds(settings).left, value);
}

void MainWindowTest::settings_minimisedStoresNothing()
{
    frmMain window;
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showMinimized();
    // QTRY_VERIFY waits because minimising is carried out by the window system after showMinimized
    // returns.
    QTRY_VERIFY(window.isMinimized());
    window.close();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
    // init cleared the settings, so the absence of MainLeft shows that closing while minimised
    // wrote no bounds at all.
    QVERIFY(!settings.contains("Settings/MainLeft"));
}

void MainWindowTest::settings_maximisedStoresItsBounds()
{
    QRect maximised;
    {
        frmMain window;
        window.Form_Load();
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.isMaximized());
        // These are the bounds recorded while maximised; the window is destroyed when the block
        // ends, which stores them.
        maximised = window.frameGeometry();
        window.close();
    }
    frmMain again;
    again.Form_Load();
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    // The reopened window is shown normally, not maximised, yet it takes the maximised bounds as
    // its plain geometry.
    QVERIFY(!again.isMaximized());
    QCOMPARE(again.frameGeometry(), maximised);
}

// ---------------------------------------------------------------------------
// Frame list

// Steps: "add name/delay", "pick N" (a click on line N, from 0), "end" (a
// click past the end), "dbl" (a double-click: its click, then the double),
// "change name/delay", "remove", "new", "lost" (the list loses the focus).
void MainWindowTest::frameList_sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("frames");  // "name/delay|name/delay"
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("buttonsEnabled");
    // selected uses the window's 1-based frame number, with 0 for none, while highlighted is a
    // 0-based delayList row. For example, "pick 1" on a two-frame list gives selected 2 and
    // highlighted 1.
    QTest::addColumn<int>("highlighted");  // delayList row, -1 for none

    QTest::newRow("add two") << QStringList{"add ab/10", "add cd/20"} << "ab/10|cd/20" << 0 << false << -1;
    QTest::newRow("add empty name and delay") << QStringList{"add /"} << "/" << 0 << false << -1;
    QTest::newRow("click in an empty list") << QStringList{"pick 0"} << "" << 0 << false << -1;
    QTest::newRow("pick") << QStringList{"add ab/1", "add cd/2", "pick 1"} << "ab/1|cd/2" << 2 << true << 1;
    QTest::newRow("second click un-picks")
        << QStringList{"add ab/1", "add cd/2", "pick 1", "pick 1"} << "ab/1|cd/2" << 0 << false << -1;
    QTest::newRow("third click picks again")
        << QStringList{"add ab/1", "pick 0", "pick 0", "pick 0"} << "ab/1" << 1 << true << 0;
    QTest::newRow("click below the last line picks the last frame")
        << QStringList{"add ab/1", "add cd/2", "add ef/3", "end"} << "ab/1|cd/2|ef/3" << 3 << true << 2;
    QTest::newRow("double-click un-picks")
        << QStringList{"add ab/1", "add cd/2", "dbl 0"} << "ab/1|cd/2" << 0 << false << -1;
    QTest::newRow("change the picked frame")
        << QStringList{"add ab/1", "add cd/2", "add ef/3", "pick 1", "change xyz/9"} << "ab/1|xyz/9|ef/3" << 0 << true
        << -1;
    QTest::newRow("change with nothing picked does nothing")
        << QStringList{"add ab/1", "pick 0", "change xy/2", "change zz/3"} << "xy/2" << 0 << true << -1;
    QTest::newRow("remove frame 2 of 4") << QStringList{"add a/1", "add b/2", "add c/3", "add d/4", "pick 1", "remove"}
                                         << "a/1|c/3|d/4" << 0 << true << -1;
    QTest::newRow("remove the last frame")
        << QStringList{"add a/1", "add b/2", "end", "remove"} << "a/1" << 0 << true << -1;
    QTest::newRow("remove with nothing picked does nothing")
        << QStringList{"add a/1", "pick 0", "remove", "remove"} << "" << 0 << true << -1;
    QTest::newRow("add clears the highlight")
        << QStringList{"add a/1", "pick 0", "add b/2"} << "a/1|b/2" << 1 << true << -1;
    QTest::newRow("lost focus clears the highlight, keeps the pick")
        << QStringList{"add a/1", "add b/2", "pick 1", "lost"} << "a/1|b/2" << 2 << true << -1;
    QTest::newRow("new empties everything")
        << QStringList{"add a/1", "add b/2", "pick 0", "new"} << "" << 0 << false << -1;
    QTest::newRow("after new the first click picks")
        << QStringList{"add a/1", "pick 0", "new", "add b/2", "pick 0"} << "b/2" << 1 << true << 0;
}

void MainWindowTest::frameList_sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, frames);
    QFETCH(int, selected);
    QFETCH(bool, buttonsEnabled);
    QFETCH(int, highlighted);

    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    for (const QString& step : steps) {
        // A step splits at its first space: the verb comes before it and the argument after it. An
        // add or change argument then splits at '/' into name and delay, and either part may be
        // empty, as in "add /".
        const QString verb = step.section(' ', 0, 0);
        const QString argument = step.section(' ', 1);
        if (verb == "add" || verb == "change") {
            SetName(window, argument.section('/', 0, 0));
            ui.rtDelay->SetText(argument.section('/', 1));
            test::Click(window, verb == "add" ? "addButton" : "changeButton");
        } else if (verb == "pick") {
            test::ClickLine(window, argument.toInt());
        } else if (verb == "end") {
            // blockCount is one past the last line index, so this click lands below the last line.
            test::ClickLine(window, ui.rtList->document()->blockCount());
        } else if (verb == "dbl") {
            test::DoubleClickLine(window, argument.toInt());
        } else if (verb == "remove") {
            test::Click(window, "removeButton");
        } else if (verb == "new") {
            test::Click(window, "mnuFileNew");
        } else if (verb == "lost") {
            // The focus-out event is sent straight to rtList, so the list reacts as if it lost
            // focus while real focus does not move.
            QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(ui.rtList, &focusOut);
        }
        // The lists are compared with the stored frames after every step, so a step that leaves
        // them out of step fails at once and not only at the end.
        VerifyInStep(window);
    }
    QStringList stored;
    for (const AnimationFrame& frame : window.frames().frames())
        stored << ToQString(test::PlainText(ReadNameDocument(frame.nameRtf).text)) + '/' + ToQString(frame.delayText);
    QCOMPARE(stored.join('|'), frames);
    QCOMPARE(window.selectedFrame(), selected);
    QCOMPARE(ui.changeButton->isEnabled(), buttonsEnabled);
    QCOMPARE(ui.removeButton->isEnabled(), buttonsEnabled);
    // With single selection at most one delay item is selected, so the first selected item gives
    // the highlighted row.
    const int row
        = ui.delayList->selectedItems().isEmpty() ? -1 : ui.delayList->row(ui.delayList->selectedItems().first());
    QCOMPARE(row, highlighted);
}

void MainWindowTest::frameList_pickLoadsTheFrameWithItsColours()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    // The first frame is "ab" in red and "cd" in green, with green left as the typing colour; the
    // second frame, "other", is plain black.
    ui.rtName->setColouredText(test::Coloured({{"ab", test::kRed}, {"cd", test::kGreen}}), test::kGreen);
    ui.rtDelay->SetText("25");
    test::Click(window, "addButton");
    SetName(window, "other");
    ui.rtDelay->SetText("3");
    test::Click(window, "addButton");

    test::ClickLine(window, 0);
    QCOMPARE(test::DigitRuns(ui.rtName->colouredText()), QStringLiteral("1ab2cd"));
    QCOMPARE(ui.rtName->document()->blockCount(), 1);
    QCOMPARE(ui.rtDelay->Text(), QStringLiteral("25"));
    // The picked line "abcd" has 4 characters, so together with its break the selection holds 5
    // cells.
    QCOMPARE(ui.rtList->SelColouredText().size(), 5u);  // the picked line, selected with its break

    // A Change of the loaded frame keeps one line per frame and the colours.
    test::Click(window, "changeButton");
    VerifyInStep(window);
    // frame() is indexed from 1 here, the same numbering as selectedFrame, so frame(1) is the
    // first frame that was just changed.
    QCOMPARE(CodedNameFromRtf(window.frames().frame(1).nameRtf).codedName, std::string("^1ab^2cd"));

    // A double-click picks, loads, then un-picks: the editors keep the frame.
    test::DoubleClickLine(window, 1);
    QCOMPARE(ui.rtName->Text(), QStringLiteral("other"));
    QCOMPARE(window.selectedFrame(), 0);
    QCOMPARE(ui.rtList->SelLength(), 0);
    QCOMPARE(ui.rtList->SelStart(), 0);
}

void MainWindowTest::frameList_hundredAndFirstAddIsRefused()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    SetName(window, "n");
    // Each Add reuses the name and delay left in the boxes, so the 100 frames are all alike.
    for (int i = 0; i < 100; ++i)
        test::Click(window, "addButton");
    QCOMPARE(window.frameCount(), 100);
    // The watcher is created only now, so it catches only the message shown for the refused 101st
    // Add.
    test::ModalWatcher watcher;
    test::Click(window, "addButton");
    QCOMPARE(window.frameCount(), 100);
    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY(watcher.messages.first().contains("100"));
    // The refused Add must not leave a stray delay item either; VerifyInStep then checks the names
    // against the frames.
    QCOMPARE(ui.delayList->count(), 100);
    VerifyInStep(window);
}

void MainWindowTest::frameList_listsScrollAsOne_data()
{
    QTest::addColumn<QString>("how");
    // Each row is one way of moving the lists; afterwards both lists must have scrolled by the
    // same amount, which VerifyRowsBesideLines checks line by line.
    for (const char* how : {"after the Adds", "rtList's scroll bar", "delayList's scroll bar", "wheel over rtList",
                            "wheel over delayList", "caret down", "caret back to the top", "Remove while scrolled"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void MainWindowTest::frameList_listsScrollAsOne()
{
    QFETCH(QString, how);
    frmMain window;
    const test::Controls ui(window);
    FillList(window, 40);
    QScrollBar* names = ui.rtList->verticalScrollBar();
    QScrollBar* delays = ui.delayList->verticalScrollBar();
    const auto wheel = [](QWidget* viewport) {
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        // An angle delta of -120 on y is one wheel notch toward the user, which scrolls the view
        // down by one step.
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    if (how == "rtList's scroll bar") {
        // Half the maximum plus 3 puts the bar on a value away from either end and from the exact
        // middle.
        names->setValue(names->maximum() / 2 + 3);
    } else if (how == "delayList's scroll bar") {
        delays->setValue(delays->maximum() / 2 + 3);
    } else if (how == "wheel over rtList") {
        names->setValue(0);
        wheel(ui.rtList->viewport());
    } else if (how == "wheel over delayList") {
        names->setValue(0);
        wheel(ui.delayList->viewport());
    } else if (how == "caret down" || how == "caret back to the top") {
        names->setValue(0);
        ui.rtList->setFocus();
        ui.rtList->SetSelStart(0);
        // 25 Down presses move the caret below the rows visible on screen, so the names list has
        // to scroll to keep the caret in view.
        for (int i = 0; i < 25; ++i)
            QTest::keyClick(ui.rtList, Qt::Key_Down);
        if (how == "caret back to the top")
            QTest::keyClick(ui.rtList, Qt::Key_Home, Qt::ControlModifier);
    } else if (how == "Remove while scrolled") {
        delays->setValue(delays->maximum() / 3);
        test::ClickLine(window, 20);
        test::Click(window, "removeButton");
    }
    // Scroll bars of the other list follow through signals; processing events lets any queued
    // syncing finish before the positions are read.
    QCoreApplication::processEvents();
    if (how == "caret back to the top")
        QCOMPARE(delays->value(), 0);
    else
        QVERIFY2(delays->value() > 0, "the lists should have scrolled");
    VerifyRowsBesideLines(window);
}

void MainWindowTest::frameList_clickOnADelayPicksItsFrame()
{
    frmMain window;
    const test::Controls ui(window);
    FillList(window, 30);
    // Item 24 is the 25th frame; the list is scrolled to it first so the click lands on a visible
    // item.
    QListWidgetItem* item = ui.delayList->item(24);
    ui.delayList->scrollToItem(item);
    const auto click = [&] {
        QTest::mouseClick(ui.delayList->viewport(), Qt::LeftButton, {}, ui.delayList->visualItemRect(item).center());
    };
    click();
    // Picking through the delay list numbers frames from 1, like picking a line, so row 24 gives
    // selected frame 25 and loads name "f24" with delay 24.
    QCOMPARE(window.selectedFrame(), 25);
    QCOMPARE(ui.rtName->Text(), QStringLiteral("f24"));
    QCOMPARE(ui.rtDelay->Text(), QStringLiteral("24"));
    QVERIFY(ui.changeButton->isEnabled());
    QCOMPARE(ui.delayList->selectedItems(), QList<QListWidgetItem*>{item});
    VerifyRowsBesideLines(window);
    // As with its line, a second click lets the frame go.
    click();
    QCOMPARE(window.selectedFrame(), 0);
    QVERIFY(!ui.changeButton->isEnabled());
    QVERIFY(ui.delayList->selectedItems().isEmpty());
}

// ---------------------------------------------------------------------------
// Name editing

void MainWindowTest::colourButton_colourTheSelectionAndGiveFocusBack()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The name "abcd" is all black, colour 8; selecting from 1 with length 2 covers "bc".
    SetName(window, "abcd");
    ui.rtName->SetSelStart(1);
    ui.rtName->SetSelLength(2);
    // The button takes focus before the click, the way a real click would, so the test shows the
    // window handing focus back to the name box.
    ui.blueButton->setFocus();
    QTest::mouseClick(ui.blueButton, Qt::LeftButton);
    // Only the selected "bc" becomes blue (4), giving the runs black "a", blue "bc", black "d".
    QCOMPARE(test::DigitRuns(ui.rtName->colouredText()), QStringLiteral("8a4bc8d"));
    QTRY_VERIFY(ui.rtName->hasFocus());
    // Both the caret start and the selection length survive the round trip through the button.
    QCOMPARE(ui.rtName->SelStart(), 1);
    QCOMPARE(ui.rtName->SelLength(), 2);
}

void MainWindowTest::colourButton_atTheCaretColoursWhatIsTypedNext()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ui.rtName->setFocus();
    // Typed text starts in black, the box's colour on load, so "ab" is coded ^8.
    QTest::keyClicks(ui.rtName, "ab");
    // With no selection, the red click colours nothing already typed and only sets the colour for
    // what comes next, so "cd" follows as ^1.
    QTest::mouseClick(ui.redButton, Qt::LeftButton);
    QTRY_VERIFY(ui.rtName->hasFocus());
    QTest::keyClicks(ui.rtName, "cd");
    QCOMPARE(test::DigitRuns(ui.rtName->colouredText()), QStringLiteral("8ab1cd"));
    QCOMPARE(CodedNameFromRtf(ui.rtName->TextRTF()).codedName, std::string("^8ab^1cd"));
}

void MainWindowTest::enter_addsAFrameWhateverTheModifiers_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (const char* box : {"rtName", "rtDelay"}) {
        // Each box is tried with Return alone, keypad Enter, and Return with Shift, Ctrl and Alt,
        // giving ten rows.
        QTest::addRow("%s return", box) << box << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("%s keypad enter", box) << box << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("%s shift", box) << box << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::addRow("%s ctrl", box) << box << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::addRow("%s alt", box) << box << int(Qt::Key_Return) << int(Qt::AltModifier);
    }
}

void MainWindowTest::enter_addsAFrameWhateverTheModifiers()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    SetName(window, "name");
    ui.rtDelay->SetText("7");
    auto* target = window.findChild<RichTextBox*>(box);
    target->setFocus();
    // The modifiers are passed as an int column and cast back, since the data table holds them as
    // plain ints.
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.frameCount(), 1);
    QCOMPARE(ui.rtName->Text(), QStringLiteral("name"));
    QCOMPARE(ui.rtDelay->Text(), QStringLiteral("7"));
    // A key press that added a frame must not also leave a line break in either single-line box.
    QCOMPARE(ui.rtName->document()->blockCount(), 1);
    QCOMPARE(ui.rtDelay->document()->blockCount(), 1);
    // Focus ends in the name box even when Enter was pressed in the delay box.
    QTRY_VERIFY(ui.rtName->hasFocus());
}

void MainWindowTest::nameBox_keepsOutLineBreaksAndForeignCharacters()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ui.rtName->setFocus();
    // The pasted text holds a line break, a tab, and the characters euro, omega and e-acute; the
    // text typed afterwards adds a CJK character and 'z'.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\t\u20AC\u03A9c\u00E9"));
    ui.rtName->paste();
    test::TypeText(ui.rtName, QStringLiteral("\u4E2Dz"));
    // The break, the tab, omega and the CJK character are dropped, while euro and e-acute are
    // kept, as they can be coded as single Windows-1252 bytes.
    QCOMPARE(ui.rtName->Text(), QStringLiteral("ab\u20ACc\u00E9z"));
    // The literal is split after \x80 because a hex escape continues through any following hex
    // digit, so "\x80c" would be read as one character.
    QCOMPARE(CodedNameFromRtf(ui.rtName->TextRTF()).codedName,
             std::string("^8ab\x80"
                         "c\xE9z"));
}

void MainWindowTest::showCodedName_replacesTheNameInColour()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    SetName(window, "an earlier, longer name");
    // The coded name replaces the longer earlier name entirely; the caret is left after its 4
    // characters, with green, the last code, as the typing colour.
    QVERIFY(window.ShowCodedName("^1ab^2cd"));
    QCOMPARE(test::DigitRuns(ui.rtName->colouredText()), QStringLiteral("1ab2cd"));
    QCOMPARE(ui.rtName->SelStart(), 4);
    QCOMPARE(ui.rtName->SelColor(), test::kGreen);
    // A code with no characters after it empties the box but still sets red as the typing colour.
    QVERIFY(window.ShowCodedName("^1"));
    QCOMPARE(ui.rtName->Text(), QString());
    QCOMPARE(ui.rtName->SelColor(), test::kRed);
    // A name of 32767 characters is refused, and ShowCodedName reports it by returning false.
    QVERIFY(!window.ShowCodedName(std::string(32767, 'x')));
}

// ---------------------------------------------------------------------------
// Preview: ticks given by letting nameTimer time out at once, or by the timer
// itself while events run; the intervals are read, never timed.

void MainWindowTest::preview_playsEachFrameForItsDelay()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    // Delays of 10, 25 and 5 become timer intervals of 100, 250 and 50, each delay times ten.
    for (const auto& [name, delay] : {std::pair{"one", "10"}, {"two", "25"}, {"three", "5"}}) {
        SetName(window, name);
        ui.rtDelay->SetText(delay);
        test::Click(window, "addButton");
    }
    // The first frame showed as it was added; each tick shows the next.
    QStringList shown{ui.rtShow->Text()};
    QList<int> intervals{ui.nameTimer->interval()};
    // Three ticks move through frames two and three, then wrap back to frame one, whose interval
    // of 100 is read again.
    for (int i = 0; i < 3; ++i) {
        test::TickPreview(window);
        shown << ui.rtShow->Text();
        intervals << ui.nameTimer->interval();
        // The timer is expected to stay running after each tick as long as there are frames to
        // show.
        QVERIFY(ui.nameTimer->isActive());
    }
    QCOMPARE(shown, (QStringList{"one", "two", "three", "one"}));
    QCOMPARE(intervals, (QList<int>{100, 250, 50, 100}));
}

void MainWindowTest::preview_sleepsWhenThereIsNothingToShow()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    // A tick with no frames stops the timer and leaves the preview blank.
    test::TickPreview(window);
    QVERIFY(!ui.nameTimer->isActive());
    QCOMPARE(ui.rtShow->Text(), QString());

    SetName(window, "first");
    test::Click(window, "addButton");
    QVERIFY(ui.nameTimer->isActive());  // woken: the first frame shows at the next tick
    QTRY_COMPARE(ui.rtShow->Text(), QStringLiteral("first"));

    // New clears the preview at once and resets the position to the first frame, so the next tick
    // finds nothing to show and stops the timer.
    test::Click(window, "mnuFileNew");
    QCOMPARE(ui.rtShow->Text(), QString());
    QCOMPARE(window.previewPosition(), 1);
    test::TickPreview(window);
    QVERIFY(!ui.nameTimer->isActive());
}

void MainWindowTest::preview_followsEveryChangeAtOnce_data()
{
    // Steps as editing_steps.h reads them; "shows NAME" waits for the preview
    // to show NAME through its timer. A delay of 99999999 runs for weeks:
    // what shows after it came at once.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first frame") << "add A/99999999"
                                 << "A";
    // "new" during a 500 delay must not wait for that delay to end: GRN shows without the old
    // frame finishing.
    QTest::newRow("new while a long frame shows") << "add RED/500; shows RED; new; add GRN/10"
                                                  << "GRN";
    QTest::newRow("new and add after a halting delay")
        << "add RED/99999999; shows RED; new; add GRN/99999999; shows GRN; new; add BLU/10"
        << "BLU";
    // The frame on show is removed while its long delay runs, so the preview moves to the
    // remaining frame B at once.
    QTest::newRow("remove the frame on show") << "add A/99999999; add B/99999999; shows A; pick 0; remove"
                                              << "B";
    QTest::newRow("remove the last frame while it shows") << "add A/1; add B/99999999; shows B; pick 1; remove"
                                                          << "A";
    // Removing the only frame blanks the preview, and the final check expects the timer to be
    // stopped.
    QTest::newRow("remove the only frame") << "add A/99999999; shows A; pick 0; remove"
                                           << "";
    QTest::newRow("change the frame on show") << "add A/99999999; add B/10; shows A; pick 0; change Z/10"
                                              << "Z";
    // A and B run briefly, so the preview reaches C, whose long delay then holds it there.
    QTest::newRow("short delays play on") << "add A/1; add B/1; add C/99999999"
                                          << "C";
}

void MainWindowTest::preview_followsEveryChangeAtOnce()
{
    QFETCH(QString, steps);
    QFETCH(QString, shown);
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    // test::Steps splits the string into steps; each is trimmed, since the steps are written with
    // a space after each semicolon.
    for (const QString& step : test::Steps(steps))
        RUN_STEP(window, step.trimmed());
    QTRY_COMPARE(ui.rtShow->Text(), shown);
    // The timer runs exactly when something is on show, so an empty preview also means a stopped
    // timer.
    QCOMPARE(ui.nameTimer->isActive(), !shown.isEmpty());
}

void MainWindowTest::preview_doesNotRedrawTheFrameOnShow()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    SetName(window, "only");
    test::Click(window, "addButton");
    test::TickPreview(window);
    // A QTextDocument's revision goes up on each edit, so an unchanged revision after two more
    // ticks shows that the single frame was not written again.
    const int revision = ui.rtShow->document()->revision();
    test::TickPreview(window);
    test::TickPreview(window);
    QCOMPARE(ui.rtShow->document()->revision(), revision);
    // The frame was added with the default delay of 10, hence an interval of 100.
    QCOMPARE(ui.nameTimer->interval(), 100);

    // A changed frame is drawn anew when its turn comes.
    test::ClickLine(window, 0);
    SetName(window, "changed");
    test::Click(window, "changeButton");
    test::TickPreview(window);
    QCOMPARE(ui.rtShow->Text(), QStringLiteral("changed"));
}

void MainWindowTest::caretStopsBlinkingWithoutInput()
{
    // The application-wide flash time is saved so the test can show that the blink controller
    // never changes it, whether it is blinking or stopped.
    const int flashTime = QApplication::cursorFlashTime();
    QVERIFY(flashTime > 0);
    {
        // Constructed with a short timeout of 30, the controller is expected to stop blinking once
        // that time passes without input.
        CaretBlinkTimeout blink(30);
        QTRY_VERIFY(!blink.isBlinking());
        QLineEdit box;
        // A key press on any widget counts as input and starts blinking again.
        QTest::keyClick(&box, Qt::Key_A);
        QVERIFY(blink.isBlinking());
        QCOMPARE(QApplication::cursorFlashTime(), flashTime);
        QTRY_VERIFY(!blink.isBlinking());
    }
    // Once the controller has been destroyed at the end of the block, the flash time is still the
    // one the test started with.
    QCOMPARE(QApplication::cursorFlashTime(), flashTime);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
