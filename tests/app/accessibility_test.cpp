// The window for players who do not use the mouse or cannot see colours:
// the colour keys, colours in words and what assistive technology reads
// (through Qt's own QAccessible interfaces, in-process: no AT-SPI bus).

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QHelpEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QToolTip>
#include <map>

#include "app_test_support.h"
#include "colour/coded_name.h"
#include "editing_steps.h"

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

    void words_nameBoxTooltipFollowsItsColours();
    void words_frameLineTooltips();

    void accessible_controlsHaveRolesAndNames_data();
    void accessible_controlsHaveRolesAndNames();
    void accessible_nameBoxSaysItsCodedName();
    void accessible_frameListReadsAsItsFrames();
    void accessible_previewSaysItsFrameWhenAsked();
    void accessible_hintChangesAreAnnounced();
    void accessible_effectsDialogControls();

    void keyboard_spacePicksAndLetsGo();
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

// ---------------------------------------------------------------------------
// Colours in words

void AccessibilityTest::words_nameBoxTooltipFollowsItsColours()
{
    QVERIFY(window().ShowCodedName("^1Wolf^7ie"));
    QCOMPARE(ui().rtName->toolTip(), QStringLiteral("Red: Wolf, white: ie"));
    // A colour given from the keyboard shows at once.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    ui().rtName->setFocus();
    ui().rtName->SetSelStart(4);
    ui().rtName->SetSelLength(2);
    QTest::keyClick(ui().rtName, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(ui().rtName->toolTip(), QStringLiteral("Red: Wolf, green: ie"));
    ui().rtName->clear();
    QCOMPARE(ui().rtName->toolTip(), QString());
}

namespace {

// The tooltip a rest of the pointer at `point` of the box's text area shows.
QString ToolTipAt(RichTextBox* box, QPoint point)
{
    QToolTip::hideText();  // it goes after a short while
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tooltip stayed)");
    QHelpEvent help(QEvent::ToolTip, point, box->viewport()->mapToGlobal(point));
    QApplication::sendEvent(box->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

void AccessibilityTest::words_frameLineTooltips()
{
    for (const char* coded : {"^1Wolf^7ie", "^4Blue"}) {
        QVERIFY(window().ShowCodedName(coded));
        test::Click(window(), "addButton");
    }
    RichTextBox* list = ui().rtList;
    const auto letterOf = [list](int line) {
        return list->cursorRect(QTextCursor(list->document()->findBlockByNumber(line))).center() + QPoint(3, 0);
    };
    QCOMPARE(ToolTipAt(list, letterOf(0)), QStringLiteral("Red: Wolf, white: ie"));
    QCOMPARE(ToolTipAt(list, letterOf(1)), QStringLiteral("Blue: Blue"));
    // After a removal the lines say their own frames, not their old places'.
    test::ClickLine(window(), 0);
    test::Click(window(), "removeButton");
    QCOMPARE(ToolTipAt(list, letterOf(0)), QStringLiteral("Blue: Blue"));
    // Room after a line, or below the last, says nothing.
    QCOMPARE(ToolTipAt(list, QPoint(list->viewport()->width() - 2, letterOf(0).y())), QString());
    QCOMPARE(ToolTipAt(list, QPoint(letterOf(0).x(), list->viewport()->height() - 2)), QString());
}

// ---------------------------------------------------------------------------
// Accessible names (Qt's in-process QAccessible interfaces, not the AT-SPI bus)

namespace {

QAccessibleInterface* Accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Every accessibility event while the handler is installed.
struct AccessibleEvents {
    struct Seen {
        QObject* object;
        QAccessible::Event type;
        QString name;
    };
    static inline QList<Seen> seen;
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* face = event->accessibleInterface();
        seen.append({event->object(), event->type(), face ? face->text(QAccessible::Name) : QString()});
    }
    AccessibleEvents()
    {
        seen.clear();
        QAccessible::installUpdateHandler(record);
        QAccessible::setActive(true);
    }
    ~AccessibleEvents() { QAccessible::installUpdateHandler(nullptr); }
    static QStringList namesOf(QObject* object, QAccessible::Event type)
    {
        QStringList names;
        for (const Seen& event : seen)
            if (event.object == object && event.type == type)
                names << event.name;
        return names;
    }
};

}  // namespace

void AccessibilityTest::accessible_controlsHaveRolesAndNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
    } rows[] = {
        {"rtName", QAccessible::EditableText, "Name"},
        {"rtDelay", QAccessible::EditableText, "Delay"},
        {"rtList", QAccessible::List, "Frames"},
        {"delayList", QAccessible::List, "Delays"},
        {"rtShow", QAccessible::StaticText, "Preview"},
        {"addButton", QAccessible::Button, "Add"},
        {"changeButton", QAccessible::Button, "Change"},
        {"removeButton", QAccessible::Button, "Remove"},
        {"redButton", QAccessible::Button, "Red, ^1"},
        {"greenButton", QAccessible::Button, "Green, ^2"},
        {"yellowButton", QAccessible::Button, "Yellow, ^3"},
        {"blueButton", QAccessible::Button, "Blue, ^4"},
        {"ltBlueButton", QAccessible::Button, "Light blue, ^5"},
        {"pinkButton", QAccessible::Button, "Pink, ^6"},
        {"whiteButton", QAccessible::Button, "White, ^7"},
        {"blackButton", QAccessible::Button, "Black, ^8"},
        {"redOrigButton", QAccessible::Button, "Dark red, ^9"},
        {"activationKey", QAccessible::EditableText, "Activation key"},
        {"Frame2", QAccessible::Grouping, "Preview"},
        {"Frame3", QAccessible::Grouping, "Activation Key"},
        {"Picture1", QAccessible::Graphic, "Tavrimo"},
        {"statusText", QAccessible::StaticText, "Status"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.control) << QString::fromLatin1(row.control) << int(row.role)
                                   << QString::fromLatin1(row.name);
}

void AccessibilityTest::accessible_controlsHaveRolesAndNames()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QObject* object = window().findChild<QWidget*>(control);
    QVERIFY(object);
    QAccessibleInterface* face = Accessible(object);
    QVERIFY(face);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
}

void AccessibilityTest::accessible_nameBoxSaysItsCodedName()
{
    QVERIFY(window().ShowCodedName("^1Wolf^7ie"));
    QAccessibleInterface* face = Accessible(ui().rtName);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("^1Wolf^7ie"));
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("Wolfie"));
    // The button's description carries its key.
    QCOMPARE(Accessible(ui().pinkButton)->text(QAccessible::Description), QStringLiteral("Pink (^6), Ctrl+6"));
}

void AccessibilityTest::accessible_frameListReadsAsItsFrames()
{
    const struct {
        const char* coded;
        const char* delay;
    } frames[] = {{"^1Red^7White", "25"}, {"ab;cd", "10"}, {"^4x", "7"}};
    for (const auto& frame : frames) {
        QVERIFY(window().ShowCodedName(frame.coded));
        ui().rtDelay->SetText(frame.delay);
        test::Click(window(), "addButton");
    }
    QAccessibleInterface* list = Accessible(ui().rtList);
    QCOMPARE(list->childCount(), 3);
    QCOMPARE(list->child(0)->role(), QAccessible::ListItem);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Frame 1 of 3: ^1Red^7White, delay 25"));
    // A frame with a mark says its warning after it, as the mark's note says it.
    const QString second = list->child(1)->text(QAccessible::Name);
    QVERIFY2(second.startsWith(QStringLiteral("Frame 2 of 3: ^8ab;cd, delay 10. ")), qPrintable(second));
    QVERIFY2(second.contains(ui().rtList->lineNote(1).section('\n', 0, 0)), qPrintable(second));
    QVERIFY(!ui().rtList->lineNote(1).isEmpty());
    QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("Frame 3 of 3: ^4x, delay 7"));
    QCOMPARE(list->indexOfChild(list->child(2)), 2);
    QCOMPARE(list->child(2)->parent(), list);

    // The picked frame is the selected item; the others are not.
    test::ClickLine(window(), 1);
    QVERIFY(list->child(1)->state().selected);
    QVERIFY(!list->child(0)->state().selected);
    QVERIFY(!list->child(2)->state().selected);

    // After removing the first, the items follow: one fewer, renumbered.
    test::ClickLine(window(), 0);
    test::Click(window(), "removeButton");
    QCOMPARE(list->childCount(), 2);
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("Frame 2 of 2: ^4x, delay 7"));
    test::Click(window(), "mnuFileNew");
    QCOMPARE(list->childCount(), 0);
}

void AccessibilityTest::accessible_previewSaysItsFrameWhenAsked()
{
    QAccessibleInterface* preview = Accessible(ui().rtShow);
    QCOMPARE(preview->text(QAccessible::Description), QStringLiteral("No frame"));
    for (const char* coded : {"^1one", "^2two"}) {
        QVERIFY(window().ShowCodedName(coded));
        ui().rtDelay->SetText("1");
        test::Click(window(), "addButton");
    }
    // Asked while it plays, it names the frame on show at that moment.
    QVERIFY(QTest::qWaitFor([&] { return ui().rtShow->Text() == "two"; }));
    QCOMPARE(preview->text(QAccessible::Description), QStringLiteral("Frame 2 of 2: ^2two"));
    // No text interface: the steps of the animation are not read out as edits.
    QCOMPARE(preview->textInterface(), nullptr);
}

void AccessibilityTest::accessible_hintChangesAreAnnounced()
{
    const AccessibleEvents events;
    QTest::keyClicks(ui().rtName, "ab;");
    // What the announcement carries: the status panel's name is the hint.
    QAccessibleInterface* status = Accessible(ui().statusText);
    QVERIFY2(status->text(QAccessible::Name).contains("run as a command"), qPrintable(status->text(QAccessible::Name)));
    QCOMPARE(status->text(QAccessible::Description), QStringLiteral("Status"));
    if (!QAccessible::isActive())
        QSKIP("Qt sends no accessibility event without a platform accessibility bridge (offscreen, no AT-SPI bus)");
    const QStringList said = AccessibleEvents::namesOf(ui().statusText, QAccessible::NameChanged);
    QVERIFY2(!said.isEmpty() && said.constLast() == ui().statusText->text(), qPrintable(said.join('|')));
    QVERIFY(said.constLast().contains("run as a command"));
    // Typing that leaves the hint as it is announces nothing more.
    QTest::keyClicks(ui().rtName, "cd");
    QCOMPARE(AccessibleEvents::namesOf(ui().statusText, QAccessible::NameChanged), said);
}

void AccessibilityTest::accessible_effectsDialogControls()
{
    QVERIFY(window().ShowCodedName("^1Wolfie"));
    QStringList unnamed;
    QString red;
    test::ModalWatcher watcher([&](QWidget* modal) {
        // What Tab reaches, and the colour buttons the mouse adds colours with.
        for (QWidget* control : modal->findChildren<QWidget*>()) {
            const bool reached = control->focusPolicy() & Qt::TabFocus || control->objectName().startsWith("cmdColour");
            if (!control->isVisibleTo(modal) || !reached || control->objectName().startsWith("qt_"))
                continue;  // hidden, or a part of a Qt control that speaks for it
            if (QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
                unnamed << control->objectName();
        }
        if (auto* button = modal->findChild<QWidget*>("cmdColour1"))
            red = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        QMetaObject::invokeMethod(
            modal, [modal] { static_cast<QDialog*>(modal)->reject(); }, Qt::QueuedConnection);
    });
    window().findChild<QAction*>("mnuEffectsRainbowCycle")->trigger();
    QVERIFY2(unnamed.isEmpty(), qPrintable("unnamed: " + unnamed.join(", ")));
    QCOMPARE(red, QStringLiteral("Red, ^1"));
}

// The arrow keys move the caret down the list; Space picks the frame there,
// and Space again on it lets it go.
void AccessibilityTest::keyboard_spacePicksAndLetsGo()
{
    for (const char* step : {"add a/1", "add b/2", "add c/3"})
        RUN_STEP(window(), step);
    ui().rtList->setFocus();
    ui().rtList->SetSelStart(0);
    QTest::keyClick(ui().rtList, Qt::Key_Down);
    QTest::keyClick(ui().rtList, Qt::Key_Space);
    QCOMPARE(window().selectedFrame(), 2);
    QCOMPARE(ui().rtName->Text(), QStringLiteral("b"));
    QTest::keyClick(ui().rtList, Qt::Key_Space);
    QCOMPARE(window().selectedFrame(), 0);
    QCOMPARE(test::FramesText(window()), QStringLiteral("a/1|b/2|c/3"));  // nothing typed into the list
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
