#pragma once
// One interpreter of editing steps for the window tests, so a table row
// reads as a player's actions:
//   "add NAME/DELAY", "change NAME/DELAY" (the name in red), "pick L" (a
//   click on line L, from 0), "remove", "new", "up", "down", "dup", "undo",
//   "redo", and "shows NAME", which waits for the preview to show NAME.
// An unknown step fails the test: a mistyped row never passes unseen.

#include "app_test_support.h"

namespace tavrimo::test {

// False when the step is unknown, or a "shows" step never came true.
inline bool RunStep(frmMain& window, const QString& step)
{
    const Controls ui(window);
    const QString verb = step.section(' ', 0, 0, QString::SectionSkipEmpty);
    const QString argument = step.section(' ', 1, -1, QString::SectionSkipEmpty);
    if (verb == "add" || verb == "change") {
        SetName(window, argument.section('/', 0, 0), PaletteColourByDigit('1')->value);
        ui.rtDelay->SetText(argument.section('/', 1));
        test::Click(window, verb == "add" ? "addButton" : "changeButton");
    } else if (verb == "pick") {
        ClickLine(window, argument.toInt());
    } else if (verb == "remove") {
        test::Click(window, "removeButton");
    } else if (verb == "new") {
        test::Click(window, "mnuFileNew");
    } else if (verb == "up") {
        test::Click(window, "mnuEditMoveUp");
    } else if (verb == "down") {
        test::Click(window, "mnuEditMoveDown");
    } else if (verb == "dup") {
        test::Click(window, "mnuEditDuplicate");
    } else if (verb == "undo") {
        test::Click(window, "mnuEditUndo");
    } else if (verb == "redo") {
        test::Click(window, "mnuEditRedo");
    } else if (verb == "shows") {
        return QTest::qWaitFor([&] { return ui.rtShow->Text() == argument; });
    } else {
        return false;
    }
    return true;
}

// Steps separated by ";".
inline QStringList Steps(const QString& steps) { return steps.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

}  // namespace tavrimo::test

// In a test function: runs the step, or fails the test naming it.
#define RUN_STEP(window, step)                                                                                         \
    QVERIFY2(::tavrimo::test::RunStep((window), (step)),                                                               \
             qPrintable(QStringLiteral("step failed or unknown: ") + (step)))
