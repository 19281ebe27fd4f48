// Undo and Redo of every change to the frame list, and Move Up, Move Down
// and Duplicate, in the real window: the stored frames, the two lists, their
// hint notes and the preview follow every step back and forth.

#include <QUndoStack>

#include "app_test_support.h"
#include "colour/coded_name.h"
#include "editing_steps.h"

using namespace tavrimo;
namespace fs = std::filesystem;

// Each test starts from a fresh window opened by init and closed by cleanup.
class HistoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    test::ShownWindow shown_;

    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() const { return shown_.ui(); }
    // Finds a menu action by its object name; Undo and Redo are read this way for their text and
    // enabled state.
    QAction* Action(const char* name) { return window().findChild<QAction*>(QLatin1String(name)); }

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init() { QVERIFY(shown_.open()); }
    void cleanup() { shown_.close(); }

    void undoRedo_walkBackAndForth_data();
    void undoRedo_walkBackAndForth();
    void undo_bringsBackTheFramesOfNewAndTheListPlays();
    void undo_takesBackAWholeOpenAtOnce();
    void undo_aNewChangeDropsWhatCouldBeRedone();
    void move_keepsTheFramePickedAndTheListsInStep_data();
    void move_keepsTheFramePickedAndTheListsInStep();
    void duplicate_picksTheCopyAndRefusesAFullList();
    void keys_undoInTheBoxesIsTheirs_data();
    void keys_undoInTheBoxesIsTheirs();
    void keys_moveAndDuplicate_data();
    void keys_moveAndDuplicate();
};

// Steps go through RUN_STEP, where "pick n" clicks line n counting from 0, while selectedFrame
// counts from 1. The first row records 9 changes from 12 steps, because its three picks record
// nothing.
void HistoryTest::undoRedo_walkBackAndForth_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("changes");  // the changes recorded, first to last

    QTest::newRow("every kind of change")
        << QStringList{"add a/1", "add b/2", "add c/3", "pick 1", "change x/9", "pick 0",
                       "remove",  "pick 1",  "up",      "down",   "dup",        "new"}
        << QStringList{"Add", "Add", "Add", "Change", "Remove", "Move Up", "Move Down", "Duplicate", "New"};
    // Traced: up at the top records nothing, the first down records Move Down, the second down is
    // already at the bottom, and neither pick 1 records anything.
    QTest::newRow("picking and moving past the ends record nothing")
        << QStringList{"add a/1", "add b/2", "pick 0", "up", "down", "down", "pick 1", "pick 1"}
        << QStringList{"Add", "Add", "Move Down"};
    // change b/2 and remove with nothing picked record nothing. After pick 0, change c/3 records
    // Change and lets the frame go, so change d/4 again has nothing picked.
    QTest::newRow("change and remove with nothing picked record nothing")
        << QStringList{"add a/1", "change b/2", "remove", "pick 0", "change c/3", "change d/4"}
        << QStringList{"Add", "Change"};
    // New of an empty list records nothing, both before the add and right after the recorded New.
    QTest::newRow("new of an empty list records nothing")
        << QStringList{"new", "add a/1", "new", "new"} << QStringList{"Add", "New"};
    QTest::newRow("remove in the middle comes back in its place")
        << QStringList{"add a/1", "add b/2", "add c/3", "pick 1", "remove"}
        << QStringList{"Add", "Add", "Add", "Remove"};
}

void HistoryTest::undoRedo_walkBackAndForth()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, changes);
    // states holds the frames before the first step and after each step that records a change. So
    // states[i] is the list before change i and states[i + 1] the list after it; with 9 changes it
    // ends with 10 entries.
    QStringList states{test::FramesText(window())};
    for (const QString& step : steps) {
        const int before = window().history().count();
        RUN_STEP(window(), step);
        // A step that leaves the history count as it was adds no state, which keeps states aligned
        // with the recorded changes.
        if (window().history().count() != before)
            states << test::FramesText(window());
        QVERIFY2(test::ShownInStep(window()), qPrintable(step));
    }
    QStringList recorded;
    for (int i = 0; i < window().history().count(); ++i)
        recorded << window().history().text(i);
    QCOMPARE(recorded, changes);

    // Walks back from the last change. Before each undo, the action's text names the change it
    // will undo. After it, the frames match the state before that change, nothing is picked and
    // Change is disabled.
    for (int i = changes.size() - 1; i >= 0; --i) {
        QCOMPARE(Action("mnuEditUndo")->text(), "&Undo " + changes[i]);
        QVERIFY(Action("mnuEditUndo")->isEnabled());
        Action("mnuEditUndo")->trigger();
        QCOMPARE(test::FramesText(window()), states[i]);
        QVERIFY(test::ShownInStep(window()));
        QCOMPARE(window().selectedFrame(), 0);
        QVERIFY(!ui().changeButton->isEnabled());
        QCOMPARE(Action("mnuEditRedo")->text(), "&Redo " + changes[i]);
    }
    // With everything undone, Undo is disabled and its text carries no change name.
    QVERIFY(!Action("mnuEditUndo")->isEnabled());
    QCOMPARE(Action("mnuEditUndo")->text(), QStringLiteral("&Undo"));

    // Redo walks forward through the same changes, so states[i + 1] is the list after change i.
    for (int i = 0; i < changes.size(); ++i) {
        Action("mnuEditRedo")->trigger();
        QCOMPARE(test::FramesText(window()), states[i + 1]);
        QVERIFY(test::ShownInStep(window()));
    }
    QVERIFY(!Action("mnuEditRedo")->isEnabled());
}

// Two frames and then New, which empties the preview and leaves the timer stopped after a tick.
void HistoryTest::undo_bringsBackTheFramesOfNewAndTheListPlays()
{
    RUN_STEP(window(), "add one/10");
    RUN_STEP(window(), "add two/25");
    RUN_STEP(window(), "new");
    QCOMPARE(ui().rtShow->Text(), QString());
    test::TickPreview(window());
    QVERIFY(!ui().nameTimer->isActive());  // nothing to play

    // Undo of New puts the frames back, and the preview shows the first at once without waiting
    // for a tick. The next tick shows "two" with a 250 ms interval, ten times its delay of 25.
    test::Click(window(), "mnuEditUndo");
    QCOMPARE(test::FramesText(window()), QStringLiteral("one/10|two/25"));
    QCOMPARE(ui().rtShow->Text(), QStringLiteral("one"));  // at once
    QVERIFY(ui().nameTimer->isActive());
    test::TickPreview(window());
    QCOMPARE(ui().rtShow->Text(), QStringLiteral("two"));
    QCOMPARE(ui().nameTimer->interval(), 250);
}

// The script holds a comment line and 100 frames, frame i named ^2f followed by i, with wait i.
void HistoryTest::undo_takesBackAWholeOpenAtOnce()
{
    test::TempDir game;
    std::string script = "// a script\r\n";
    for (int i = 1; i <= 100; ++i)
        script += "set name ^2f" + std::to_string(i) + "\r\nwait " + std::to_string(i) + "\r\n";
    test::WriteBytes(game / "hundred.cfg", script);
    RUN_STEP(window(), "add mine/7");
    RUN_STEP(window(), "add yours/8");

    {
        test::ModalWatcher watcher(test::AnswerFileDialog(QString::fromStdString((game / "hundred.cfg").string())));
        test::Click(window(), "mnuFileOpen");
        QVERIFY(watcher.messages.isEmpty());
    }
    QCOMPARE(window().frameCount(), 100);
    // The count is 3, two Adds and one Open, so the 100 frames read make a single change.
    QCOMPARE(window().history().count(), 3);
    QCOMPARE(Action("mnuEditUndo")->text(), QStringLiteral("&Undo Open"));

    test::Click(window(), "mnuEditUndo");
    QCOMPARE(test::FramesText(window()), QStringLiteral("mine/7|yours/8"));
    QVERIFY(test::ShownInStep(window()));
    test::Click(window(), "mnuEditRedo");
    QCOMPARE(window().frameCount(), 100);
    // frame() counts from 1, so frame(100) is the last frame read, ^2f100.
    QCOMPARE(CodedNameFromRtf(window().frames().frame(100).nameRtf).codedName, std::string("^2f100"));
    QVERIFY(test::ShownInStep(window()));

    // A script that cannot be read leaves the editor empty, as it always
    // has; Undo brings back what was there.
    test::WriteBytes(game / "gone.cfg", "set name x\r\nwait 1\r\n");
    {
        // The extra callback given to AnswerFileDialog deletes the chosen file, so the read fails
        // with "Could not read file."
        test::ModalWatcher watcher(test::AnswerFileDialog(QString::fromStdString((game / "gone.cfg").string()), nullptr,
                                                          [&game] { fs::remove(game / "gone.cfg"); }));
        test::Click(window(), "mnuFileOpen");
        QCOMPARE(watcher.messages, QStringList{"Could not read file."});
    }
    QCOMPARE(window().frameCount(), 0);
    // The failed Open is undone as one change too, giving back all 100 frames.
    test::Click(window(), "mnuEditUndo");
    QCOMPARE(window().frameCount(), 100);
}

// Traced: a and b are added, then b is undone so Redo is possible. Adding c drops that Redo,
// leaving a then c, and two undos empty the list.
void HistoryTest::undo_aNewChangeDropsWhatCouldBeRedone()
{
    RUN_STEP(window(), "add a/1");
    RUN_STEP(window(), "add b/2");
    test::Click(window(), "mnuEditUndo");
    QVERIFY(Action("mnuEditRedo")->isEnabled());
    RUN_STEP(window(), "add c/3");
    QVERIFY(!Action("mnuEditRedo")->isEnabled());
    QCOMPARE(test::FramesText(window()), QStringLiteral("a/1|c/3"));
    test::Click(window(), "mnuEditUndo");
    test::Click(window(), "mnuEditUndo");
    QCOMPARE(test::FramesText(window()), QString());
}

void HistoryTest::move_keepsTheFramePickedAndTheListsInStep_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<int>("picked");

    const QStringList three{"add a/1", "add b/2", "add c/3"};
    QTest::newRow("up once") << three + QStringList{"pick 2", "up"} << "a/1|c/3|b/2" << 2;
    QTest::newRow("up to the top and no further")
        << three + QStringList{"pick 2", "up", "up", "up"} << "c/3|a/1|b/2" << 1;
    QTest::newRow("down to the bottom and no further")
        << three + QStringList{"pick 0", "down", "down", "down"} << "b/2|c/3|a/1" << 3;
    QTest::newRow("nothing picked: nothing moves") << three + QStringList{"up", "down"} << "a/1|b/2|c/3" << 0;
    QTest::newRow("un-picked by a second click")
        << three + QStringList{"pick 1", "pick 1", "down"} << "a/1|b/2|c/3" << 0;
    // With one frame, up and down both stop at the ends, and the frame stays picked at 1.
    QTest::newRow("a line without a frame")
        << QStringList{"add a/1", "pick 0"} + QStringList{"up", "down"} << "a/1" << 1;
}

void HistoryTest::move_keepsTheFramePickedAndTheListsInStep()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, frames);
    QFETCH(int, picked);
    for (const QString& step : steps) {
        RUN_STEP(window(), step);
        QVERIFY2(test::ShownInStep(window()), qPrintable(step));
    }
    QCOMPARE(test::FramesText(window()), frames);
    QCOMPARE(window().selectedFrame(), picked);
    // List rows count from 0, so the picked frame's row is picked - 1, both in the delay list and
    // as the caret line of the frame list.
    if (picked > 0) {
        // The picked frame's line is selected and its delay highlighted,
        // and Change acts on it where it now stands.
        QCOMPARE(ui().delayList->currentRow(), picked - 1);
        QCOMPARE(ui().rtList->GetLineFromChar(ui().rtList->SelStart()), picked - 1);
        // Change then replaces the frame at its new position, so the pick must have followed the
        // frame as it moved.
        RUN_STEP(window(), "change z/0");
        QCOMPARE(test::FramesText(window()).split('|').at(picked - 1), QStringLiteral("z/0"));
    }
}

// pick 0 takes frame 1 (a); Duplicate inserts its copy right after it and picks the copy, frame 2.
void HistoryTest::duplicate_picksTheCopyAndRefusesAFullList()
{
    RUN_STEP(window(), "add a/1");
    RUN_STEP(window(), "add b/2");
    RUN_STEP(window(), "pick 0");
    RUN_STEP(window(), "dup");
    QCOMPARE(test::FramesText(window()), QStringLiteral("a/1|a/1|b/2"));
    QCOMPARE(window().selectedFrame(), 2);
    QVERIFY(test::ShownInStep(window()));
    // The copy is of the stored frame, with its colours.
    QCOMPARE(window().frames().frame(2), window().frames().frame(1));

    // Add is pressed with whatever the boxes hold until there are 100 frames, so the next
    // Duplicate is refused.
    for (int i = window().frameCount(); i < 100; ++i)
        test::Click(window(), "addButton");
    const int changes = window().history().count();
    // The watcher is made before the step so the refusal's message box is answered. The refusal
    // shows one message naming 100 and records no change.
    test::ModalWatcher watcher;
    RUN_STEP(window(), "dup");
    QCOMPARE(window().frameCount(), 100);
    QCOMPARE(watcher.messages.size(), 1);
    QVERIFY(watcher.messages.first().contains("100"));
    QCOMPARE(window().history().count(), changes);
}

// Ctrl+Z and the redo keys undo typing in the boxes that take typing; with
// the focus on the frame list they undo the last change to the frames.
void HistoryTest::keys_undoInTheBoxesIsTheirs_data()
{
    // framesUndone tells whether Ctrl+Z with that focus reaches the frame history instead of the
    // box's own typing.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("framesUndone");
    QTest::newRow("name box") << "rtName" << false;
    QTest::newRow("delay box") << "rtDelay" << false;
    QTest::newRow("frame list") << "rtList" << true;
    QTest::newRow("delay list") << "delayList" << true;
}

void HistoryTest::keys_undoInTheBoxesIsTheirs()
{
    QFETCH(QString, focus);
    QFETCH(bool, framesUndone);
    // Key clicks go to the focused widget, so the window must be active before focus is set.
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    RUN_STEP(window(), "add a/1");
    RUN_STEP(window(), "add b/2");
    auto* widget = window().findChild<QWidget*>(focus);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    // Only editable rich-text boxes are typed into; the read-only frame list and the delay list
    // get no typing.
    if (auto* box = qobject_cast<RichTextBox*>(widget); box && !box->isReadOnly()) {
        box->moveCursor(QTextCursor::End);
        test::TypeText(box, "xy");
    }
    // This is the box's text after typing; for the two lists it is read but not used.
    const QString typed = focus == "rtName" ? ui().rtName->Text() : ui().rtDelay->Text();

    QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(test::FramesText(window()), framesUndone ? QStringLiteral("a/1") : QStringLiteral("a/1|b/2"));
    // In a box, Ctrl+Z undoes the typing, so the text differs from what was typed while both
    // frames stay.
    if (!framesUndone)
        QVERIFY((focus == "rtName" ? ui().rtName->Text() : ui().rtDelay->Text()) != typed);

    // Each redo key in turn must bring back b. The Ctrl+Z after it undoes b again, so the next key
    // has something to redo.
    for (const QKeyCombination redo : {QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
                                       QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}) {
        if (framesUndone) {
            QTest::keyClick(widget, redo.key(), redo.keyboardModifiers());
            QCOMPARE(test::FramesText(window()), QStringLiteral("a/1|b/2"));
            QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
        }
    }
}

// Alt+Up, Alt+Down and Ctrl+D must act on the picked frame from the frame list and from both
// boxes.
void HistoryTest::keys_moveAndDuplicate_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("frame list") << "rtList";
    QTest::newRow("name box") << "rtName";
    QTest::newRow("delay box") << "rtDelay";
}

void HistoryTest::keys_moveAndDuplicate()
{
    QFETCH(QString, focus);
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    RUN_STEP(window(), "add a/1");
    RUN_STEP(window(), "add b/2");
    RUN_STEP(window(), "add c/3");
    RUN_STEP(window(), "pick 0");
    auto* widget = window().findChild<QWidget*>(focus);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    // Frame a, picked as 1, goes down twice to the bottom and back up once. Ctrl+D then copies it
    // right after itself and picks the copy at 3.
    QTest::keyClick(widget, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(widget, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(test::FramesText(window()), QStringLiteral("b/2|c/3|a/1"));
    QTest::keyClick(widget, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(test::FramesText(window()), QStringLiteral("b/2|a/1|c/3"));
    QTest::keyClick(widget, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(test::FramesText(window()), QStringLiteral("b/2|a/1|a/1|c/3"));
    QCOMPARE(window().selectedFrame(), 3);
    QVERIFY(test::ShownInStep(window()));
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
