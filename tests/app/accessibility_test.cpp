// The window for players who do not use the mouse or cannot see colours:
// the colour keys, colours in words and what assistive technology reads
// (through Qt's own QAccessible interfaces, in-process: no AT-SPI bus).

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <map>

#include "app_test_support.h"
#include "colour/coded_name.h"

using namespace tavrimo;

class AccessibilityTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    test::ShownWindow shown_;
    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() { return shown_.ui(); }

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init() { QVERIFY(shown_.open()); }
    void cleanup() { shown_.close(); }

    void colourKey_coloursTheSelection_data();
    void colourKey_coloursTheSelection();
    void colourKey_worksFromEveryTextBox_data();
    void colourKey_worksFromEveryTextBox();
    void shortcuts_noTwoActionsShareAKey();
};

// ---------------------------------------------------------------------------
// Colour keys

void AccessibilityTest::colourKey_coloursTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<char>("digit");  // the palette colour it gives
    for (char digit = '1'; digit <= '9'; ++digit)
        QTest::addRow("Ctrl+%c", digit) << int(Qt::Key_0 + (digit - '0')) << digit;
    QTest::newRow("Ctrl+0 is black") << int(Qt::Key_0) << '8';
}

void AccessibilityTest::colourKey_coloursTheSelection()
{
    QFETCH(int, key);
    QFETCH(char, digit);
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    // A colour outside the palette, so that every key's colour shows.
    constexpr ColourValue outside = RgbColour(1, 2, 3);
    test::SetName(window(), "abcd", outside);
    ui().rtName->setFocus();
    QTRY_VERIFY(ui().rtName->hasFocus());
    ui().rtName->SetSelStart(1);
    ui().rtName->SetSelLength(2);
    QTest::keyClick(ui().rtName, Qt::Key(key), Qt::ControlModifier);
    const ColourValue given = PaletteColourByDigit(digit)->value;
    const ColouredText expected{{'a', outside}, {'b', given}, {'c', given}, {'d', outside}};
    QVERIFY(ui().rtName->colouredText() == expected);  // nothing typed, only the selection coloured
    QVERIFY(ui().rtName->hasFocus());
    QCOMPARE(ui().rtName->SelStart(), 1);
    QCOMPARE(ui().rtName->SelLength(), 2);
}

void AccessibilityTest::colourKey_worksFromEveryTextBox_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("name box") << "rtName";
    QTest::newRow("delay box") << "rtDelay";
    QTest::newRow("frame list") << "rtList";
    QTest::newRow("activation key") << "activationKey";
}

// Wherever the focus is, the key colours the name box's selection and hands
// it the focus, as a click on the button does.
void AccessibilityTest::colourKey_worksFromEveryTextBox()
{
    QFETCH(QString, focus);
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    test::SetName(window(), "abcd");
    ui().rtName->SetSelStart(0);
    ui().rtName->SetSelLength(2);
    auto* widget = window().findChild<QWidget*>(focus);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    const QString delay = ui().rtDelay->Text();
    const QString key = ui().activationKey->text();
    QTest::keyClick(widget, Qt::Key_6, Qt::ControlModifier);
    QCOMPARE(test::DigitRuns(ui().rtName->colouredText()), QStringLiteral("6ab8cd"));
    QTRY_VERIFY(ui().rtName->hasFocus());
    QCOMPARE(ui().rtDelay->Text(), delay);
    QCOMPARE(ui().activationKey->text(), key);
}

// Two actions on one key make Qt run neither: each key must stay with one
// command, the menus' and the colour keys alike.
void AccessibilityTest::shortcuts_noTwoActionsShareAKey()
{
    std::map<QString, QString> owners;
    for (const QAction* action : window().findChildren<QAction*>()) {
        for (const QKeySequence& key : action->shortcuts()) {
            const QString text = key.toString(QKeySequence::PortableText);
            const auto [place, isNew] = owners.emplace(text, action->objectName());
            QVERIFY2(isNew, qPrintable(text + " is on " + place->second + " and " + action->objectName()));
        }
    }
    for (const char* menuKey : {"Ctrl+N", "Ctrl+C", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+V", "Alt+Up", "Alt+Down", "Ctrl+D"})
        QVERIFY2(owners.count(menuKey) && owners[menuKey].startsWith("mnu"), menuKey);
    for (const char* colourKey : {"Ctrl+0", "Ctrl+1", "Ctrl+9"})
        QVERIFY2(owners.count(colourKey), colourKey);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
