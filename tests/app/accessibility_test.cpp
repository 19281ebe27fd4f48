// The window for players who do not use the mouse or cannot see colours:
// the colour keys, colours in words and what assistive technology reads
// (through Qt's own QAccessible interfaces, in-process: no AT-SPI bus).

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTabBar>
#include <QToolTip>
#include <cmath>
#include <map>
#if __has_include(<QtGui/qpa/qplatformaccessibility.h>)
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#define TAVRIMO_PLATFORM_ACCESSIBILITY 1
#endif

#include "app/export_dialog.h"
#include "app/splash_window.h"
#include "app_test_support.h"
#include "colour/coded_name.h"
#include "commands/about/frm_about.h"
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
    void accessible_previewTicksSayNothing();
    void accessible_caretLineHasTheFocus();
    void accessible_effectsDialogControls();

    void keyboard_spacePicksAndLetsGo();

    void mnemonics_uniqueAndWorking_data();
    void mnemonics_uniqueAndWorking();
    void mnemonics_pressTheMainWindowsButtons();

    void focus_everyTabStopShowsIt_data();
    void focus_everyTabStopShowsIt();

    void darkPalette_everyTextReadable_data();
    void darkPalette_everyTextReadable();

    void accessible_otherWindowsHaveRolesAndNames_data();
    void accessible_otherWindowsHaveRolesAndNames();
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
    // Qt hands events on only while its platform accessibility is active, as
    // a screen reader makes it; the handler takes them in the bridge's place.
    AccessibleEvents()
    {
        seen.clear();
        QAccessible::installUpdateHandler(record);
        setPlatformActive(true);
    }
    ~AccessibleEvents()
    {
        setPlatformActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    static bool canListen()
    {
#ifdef TAVRIMO_PLATFORM_ACCESSIBILITY
        return QGuiApplicationPrivate::platformIntegration()->accessibility() != nullptr;
#else
        return false;
#endif
    }
    static void setPlatformActive([[maybe_unused]] bool active)
    {
#ifdef TAVRIMO_PLATFORM_ACCESSIBILITY
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(active);
#endif
    }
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

// A changed hint is announced as the status panel's new name: the event a
// label sends of itself, which Qt's AT-SPI bridge passes on as a change of
// the accessible name. The handler sees the events in process, bus or not.
void AccessibilityTest::accessible_hintChangesAreAnnounced()
{
    const AccessibleEvents events;
    QTest::keyClicks(ui().rtName, "ab;cd");
    // What the announcement carries: the status panel's name is the hint.
    QAccessibleInterface* status = Accessible(ui().statusText);
    QVERIFY2(status->text(QAccessible::Name).contains("run as a command"), qPrintable(status->text(QAccessible::Name)));
    QCOMPARE(status->text(QAccessible::Description), QStringLiteral("Status"));
    if (!AccessibleEvents::canListen())
        QSKIP("Built without Qt's platform accessibility header (qt6-base-private-dev)");
    const QStringList said = AccessibleEvents::namesOf(ui().statusText, QAccessible::NameChanged);
    QVERIFY2(!said.isEmpty() && said.constLast() == ui().statusText->text(), qPrintable(said.join('|')));
    QVERIFY(said.constLast().contains("run as a command"));
    // One event a change, each keystroke that changes what the hint says.
    QCOMPARE(said.size(), 4);  // black is dropped; the rest runs; it runs "c", then "cd"
    QVERIFY(said.constLast().contains(QStringLiteral("\"cd\"")));
    // Typing that leaves the hint as it is announces nothing more.
    QTest::keyClick(ui().rtName, Qt::Key_Home);
    QTest::keyClicks(ui().rtName, "xy");
    QCOMPARE(ui().rtName->Text(), QStringLiteral("xyab;cd"));
    QCOMPARE(AccessibleEvents::namesOf(ui().statusText, QAccessible::NameChanged).join("|"), said.join("|"));
}

// The preview steps through its frames without a word to a screen reader:
// no event of any kind names it while it plays.
void AccessibilityTest::accessible_previewTicksSayNothing()
{
    for (const char* coded : {"^1one", "^2two", "^3three"}) {
        QVERIFY(window().ShowCodedName(coded));
        ui().rtDelay->SetText("1");
        test::Click(window(), "addButton");
    }
    if (!AccessibleEvents::canListen())
        QSKIP("Built without Qt's platform accessibility header (qt6-base-private-dev)");
    const AccessibleEvents events;
    QStringList shown;
    QVERIFY(QTest::qWaitFor([&] {
        if (shown.isEmpty() || shown.constLast() != ui().rtShow->Text())
            shown << ui().rtShow->Text();
        return shown.size() >= 5;
    }));
    QStringList fromPreview;
    for (const AccessibleEvents::Seen& event : AccessibleEvents::seen)
        if (event.object == ui().rtShow || event.object == ui().rtShow->viewport())
            fromPreview << QString::fromLatin1(qAccessibleEventString(event.type));
    QVERIFY2(fromPreview.isEmpty(), qPrintable(fromPreview.join(", ")));
    // The status bar does not follow the preview either.
    QVERIFY(AccessibleEvents::namesOf(ui().statusText, QAccessible::NameChanged).isEmpty());
}

// Up and Down move the caret from frame to frame; each move says which
// frame now has the focus, as the item of the list, and only once.
void AccessibilityTest::accessible_caretLineHasTheFocus()
{
    for (const char* step : {"add a/1", "add b/2", "add c/3"})
        RUN_STEP(window(), step);
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    ui().rtList->setFocus();
    QTRY_VERIFY(ui().rtList->hasFocus());
    ui().rtList->SetSelStart(0);
    if (!AccessibleEvents::canListen())
        QSKIP("Built without Qt's platform accessibility header (qt6-base-private-dev)");
    const AccessibleEvents events;
    const auto focusedItems = [this] {
        QStringList names;
        for (const AccessibleEvents::Seen& event : AccessibleEvents::seen)
            if (event.object == ui().rtList && event.type == QAccessible::Focus)
                names << event.name;
        return names;
    };
    QTest::keyClick(ui().rtList, Qt::Key_Down);
    QTest::keyClick(ui().rtList, Qt::Key_Down);
    QTest::keyClick(ui().rtList, Qt::Key_Right);  // within the line: nothing new
    QTest::keyClick(ui().rtList, Qt::Key_Up);
    QCOMPARE(focusedItems(),
             (QStringList{"Frame 2 of 3: ^1b, delay 2", "Frame 3 of 3: ^1c, delay 3", "Frame 2 of 3: ^1b, delay 2"}));
    QAccessibleInterface* list = Accessible(ui().rtList);
    QVERIFY(list->child(1)->state().focused);
    QVERIFY(!list->child(0)->state().focused);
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

// ---------------------------------------------------------------------------
// Mnemonics

namespace {

// The Alt keys a window answers at the moment: its menu bar's menus, its
// buttons', labels', group boxes' and tabs' underlined letters, and its own
// Alt shortcuts. Each key with what it reaches; a label's letter whose
// label leads to no control that takes the focus is listed in `broken`.
struct AltKeys {
    QStringList keys;  // "Alt+E Edit", one entry a key and its owner
    QStringList broken;
};

AltKeys CollectAltKeys(QWidget* root)
{
    AltKeys found;
    const auto add = [&found](const QKeySequence& key, const QString& owner) {
        if (!key.isEmpty() && key[0].keyboardModifiers() == Qt::AltModifier)
            found.keys << key.toString(QKeySequence::PortableText) + ' ' + owner;
    };
    const auto shown = [root](QWidget* widget) { return widget->isVisibleTo(root); };
    for (QMenuBar* bar : root->findChildren<QMenuBar*>())
        if (shown(bar))
            for (QAction* menu : bar->actions())
                add(QKeySequence::mnemonic(menu->text()), menu->text());
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (shown(button))  // enabled or not: it is enabled at times
            add(button->shortcut(), button->objectName());
    for (QLabel* label : root->findChildren<QLabel*>()) {
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        if (!shown(label) || key.isEmpty())
            continue;
        add(key, label->text());
        QWidget* buddy = label->buddy();
        if (!buddy || !shown(buddy) || !(buddy->focusPolicy() & Qt::TabFocus))
            found.broken << label->text();
    }
    for (QGroupBox* group : root->findChildren<QGroupBox*>())
        if (shown(group))
            add(QKeySequence::mnemonic(group->title()), group->title());
    for (QTabBar* tabs : root->findChildren<QTabBar*>())
        if (shown(tabs))
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(QKeySequence::mnemonic(tabs->tabText(tab)), tabs->tabText(tab));
    for (QAction* action : root->findChildren<QAction*>())
        if (!qobject_cast<QMenu*>(action->parent()))
            for (const QKeySequence& key : action->shortcuts())
                add(key, action->objectName());
    for (QAction* action : root->actions())
        for (const QKeySequence& key : action->shortcuts())
            add(key, action->objectName());
    found.keys.removeDuplicates();  // an action both a child and added
    return found;
}

// The keys among `keys` that two owners share.
QStringList SharedKeys(const QStringList& keys)
{
    std::map<QString, QStringList> owners;
    for (const QString& entry : keys)
        owners[entry.section(' ', 0, 0)] << entry.section(' ', 1);
    QStringList shared;
    for (const auto& [key, who] : owners)
        if (who.size() > 1)
            shared << key + ": " + who.join(" and ");
    return shared;
}

}  // namespace

void AccessibilityTest::mnemonics_uniqueAndWorking_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("effect");    // the effects dialog's choice, whose rows differ
    QTest::addColumn<QString>("name");  // a long one brings the buttons that fit it to the game
    QTest::newRow("main window") << "main" << -1 << QString();
    QTest::newRow("About") << "about" << -1 << QString();
    QTest::newRow("Export Animation") << "export" << -1 << QString();
    for (int effect = 0; effect < 5; ++effect) {
        QTest::addRow("effects dialog, effect %d", effect) << "effects" << effect << "^1Wolfie";
        QTest::addRow("effects dialog, effect %d, a long name", effect)
            << "effects" << effect << "^1ThisNameIsFarTooLongForTheGame";
    }
}

void AccessibilityTest::mnemonics_uniqueAndWorking()
{
    QFETCH(QString, dialog);
    QFETCH(int, effect);
    QFETCH(QString, name);
    AltKeys found;
    if (dialog == "main") {
        found = CollectAltKeys(&window());
    } else if (dialog == "about") {
        frmAbout about(&window());
        about.show();
        found = CollectAltKeys(&about);
    } else if (dialog == "export") {
        frmExport options(window().frames(), ExportChoices{}, 85, &window());
        options.show();
        found = CollectAltKeys(&options);
    } else {
        QVERIFY(window().ShowCodedName(name.toStdString()));
        bool reached = false;
        test::ModalWatcher watcher([&](QWidget* modal) {
            auto* choice = modal->findChild<QComboBox*>("cboEffect");
            if (choice && effect < choice->count()) {
                choice->setCurrentIndex(effect);
                reached = true;
            }
            found = CollectAltKeys(modal);
            QMetaObject::invokeMethod(
                modal, [modal] { static_cast<QDialog*>(modal)->reject(); }, Qt::QueuedConnection);
        });
        window().findChild<QAction*>("mnuEffectsRainbowCycle")->trigger();
        QVERIFY(reached);
    }
    QVERIFY2(!found.keys.isEmpty(), "no Alt key found");
    QVERIFY2(SharedKeys(found.keys).isEmpty(), qPrintable(SharedKeys(found.keys).join("; ")));
    QVERIFY2(found.broken.isEmpty(), qPrintable("leads nowhere: " + found.broken.join(", ")));
}

// The main window's buttons keep their captions; Alt and a letter press them.
void AccessibilityTest::mnemonics_pressTheMainWindowsButtons()
{
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    for (const char* step : {"add a/1", "add b/2"})
        RUN_STEP(window(), step);
    ui().rtList->setFocus();
    QTRY_VERIFY(ui().rtList->hasFocus());
    ui().rtList->SetSelStart(0);
    QTest::keyClick(ui().rtList, Qt::Key_Space);
    QCOMPARE(window().selectedFrame(), 1);
    QTest::keyClick(ui().rtList, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(test::FramesText(window()), QStringLiteral("b/2"));
    QCOMPARE(ui().removeButton->toolTip(), QStringLiteral("Alt+R"));
}

// ---------------------------------------------------------------------------
// Visible focus

void AccessibilityTest::focus_everyTabStopShowsIt_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("main window") << "main";
    QTest::newRow("About") << "about";
}

// Each control Tab reaches looks different while it has the focus: a player
// who walks the window with Tab sees where the keys go.
void AccessibilityTest::focus_everyTabStopShowsIt()
{
    QFETCH(QString, which);
    std::unique_ptr<frmAbout> about;
    QWidget* root = &window();
    if (which == "about") {
        about = std::make_unique<frmAbout>(&window());
        about->show();
        QApplication::setActiveWindow(about.get());  // the offscreen platform leaves it to the program
        root = about.get();
    } else {
        test::SetName(window(), "ab");
        test::Click(window(), "addButton");
    }
    QVERIFY(QTest::qWaitForWindowActive(root));
    // Each control as it looks with the focus, then once Tab has moved on.
    QTest::keyClick(root->focusWidget(), Qt::Key_Tab);
    QStringList unseen;
    QStringList visited;
    for (int step = 0; step < 40; ++step) {
        QWidget* focus = root->focusWidget();
        QVERIFY(focus);
        if (visited.contains(focus->objectName()))
            break;  // round once
        visited << focus->objectName();
        const QImage focused = focus->grab().toImage();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (focus->grab().toImage() == focused)
            unseen << focus->objectName();
    }
    QVERIFY2(visited.size() > 1, qPrintable(visited.join(", ")));
    QVERIFY2(unseen.isEmpty(), qPrintable("no sign of the focus: " + unseen.join(", ")));
}

// ---------------------------------------------------------------------------
// A dark palette

namespace {

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them: 4.5 is their least for body text.
double Luminance(const QColor& colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 55));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    return dark;
}

// Each visible control with text, its text colour against its ground, where
// the ratio is under 4.5: "lblTitle 1.2".
QStringList PoorContrasts(QWidget* root)
{
    QStringList poor;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(root) && widget != root)
            continue;
        const QPalette& colours = widget->palette();
        const auto check = [&](QPalette::ColorRole text, QPalette::ColorRole ground) {
            const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const double ratio = Contrast(colours.color(group, text), colours.color(group, ground));
            // Disabled text is meant to stand back: 3 is the guidelines' least for it.
            if (ratio < (widget->isEnabled() ? 4.5 : 3.0))
                poor << QStringLiteral("%1 %2").arg(widget->objectName()).arg(ratio, 0, 'f', 1);
        };
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget))
            check(widget->foregroundRole(), QPalette::Window);
        else if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget))
            check(QPalette::ButtonText, QPalette::Button);
        else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractScrollArea*>(widget)
                 || qobject_cast<QAbstractSpinBox*>(widget))
            check(QPalette::Text, QPalette::Base);
    }
    return poor;
}

}  // namespace

void AccessibilityTest::darkPalette_everyTextReadable_data()
{
    QTest::addColumn<QString>("which");
    for (const char* which : {"main", "about", "effects"})
        QTest::newRow(which) << QString::fromLatin1(which);
}

// With a dark palette (Fusion, as a dark desktop theme gives), every text
// stays readable on its ground; the boxes keep their grey ground.
void AccessibilityTest::darkPalette_everyTextReadable()
{
    QFETCH(QString, which);
    const QPalette before = QApplication::palette();
    const QString beforeStyle = QApplication::style()->name();
    const auto restore = qScopeGuard([&] {
        QApplication::setStyle(beforeStyle);
        QApplication::setPalette(before);
    });
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(DarkPalette());
    shown_.close();
    QVERIFY(shown_.open());                                              // built under the dark palette, as at a start
    const int holdMs = qEnvironmentVariableIntValue("TAVRIMO_HOLD_MS");  // time for a screenshot
    QStringList poor;
    if (which == "main") {
        QVERIFY(window().ShowCodedName("^1Wolf^7ie"));
        test::Click(window(), "addButton");
        QCOMPARE(ui().rtName->palette().color(QPalette::Base), kBoxGrey);
        QCOMPARE(ui().delayList->palette().color(QPalette::Base), kBoxGrey);
        QTest::qWait(holdMs);
        poor = PoorContrasts(&window());
    } else if (which == "about") {
        frmAbout about(&window());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::qWait(holdMs);
        poor = PoorContrasts(&about);
    } else {
        QVERIFY(window().ShowCodedName("^1Wolfie"));
        test::ModalWatcher watcher([&](QWidget* modal) {
            QTest::qWait(holdMs);
            poor = PoorContrasts(modal);
            QMetaObject::invokeMethod(
                modal, [modal] { static_cast<QDialog*>(modal)->reject(); }, Qt::QueuedConnection);
        });
        window().findChild<QAction*>("mnuEffectsRainbowCycle")->trigger();
    }
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(", ")));
}

// About and the splash: every control a screen reader meets says what it is.
void AccessibilityTest::accessible_otherWindowsHaveRolesAndNames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // empty: the window itself
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const struct {
        const char *window, *control;
        QAccessible::Role role;
        const char *name, *description;
    } rows[] = {
        {"about", "", QAccessible::Dialog, "About Tavrimo",
         "Tavrimo allows you to create scripts for animating your name in Return To Castle Wolfenstein."},
        {"about", "picIcon", QAccessible::Graphic, "Tavrimo logo", ""},
        {"about", "lblTitle", QAccessible::StaticText, "Tavrimo", ""},
        {"about", "lblVersion", QAccessible::StaticText, "Version " TAVRIMO_TEST_VERSION, ""},
        {"about", "lblDisclaimer", QAccessible::StaticText, "Coding: Tavrimo Devs. Graphics: Tavrimo Art.", ""},
        {"about", "cmdOK", QAccessible::Button, "OK", "Closes the About box"},
        {"about", "cmdSysInfo", QAccessible::Button, "System Info...", "Starts the system information tool"},
        {"splash", "", QAccessible::Client, "Tavrimo", "Starting. Press any key to continue."},
        {"splash", "Picture1", QAccessible::Graphic, "Continue", "Press any key to open the editor"},
    };
    for (const auto& row : rows)
        QTest::addRow("%s %s", row.window, row.control)
            << QString::fromLatin1(row.window) << QString::fromLatin1(row.control) << int(row.role)
            << QString::fromLatin1(row.name) << QString::fromLatin1(row.description);
}

void AccessibilityTest::accessible_otherWindowsHaveRolesAndNames()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    std::unique_ptr<QWidget> shown;
    if (window == "about")
        shown = std::make_unique<frmAbout>(&this->window());
    else
        shown = std::make_unique<frmSplash>(&this->window());
    QObject* object = control.isEmpty() ? shown.get() : shown->findChild<QWidget*>(control);
    QVERIFY(object);
    QAccessibleInterface* face = Accessible(object);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
