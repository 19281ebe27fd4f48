// Game hints in the window: the status bar speaks for the name box, a mark
// on each frame's line for the frame, and neither changes what is saved.

#include <QLabel>
#include <QLineEdit>

#include "app/elided_label.h"
#include "app/line_marks.h"
#include "app_test_support.h"
#include "commands/common_dialog.h"

using namespace tavrimo;
namespace fs = std::filesystem;

class GameHintsTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

    // Builds the name one character at a time, all in the same colour, and sets it directly
    // without keystrokes.
    static void SetName(frmMain& window, const std::string& name, ColourValue colour)
    {
        const test::Controls ui(window);
        ColouredText text;
        for (char c : name)
            text.push_back({c, colour});
        ui.rtName->setColouredText(text, colour);
    }

private slots:
    // Settings are isolated once for the class, while each test function builds its own window.
    void initTestCase() { test::IsolateSettings(settingsDir_); }

    void nameBoxHintComesAndGoes_data();
    void nameBoxHintComesAndGoes();
    void emptyNameBoxNeverWarns_data();
    void emptyNameBoxNeverWarns();
    void longHintIsCutAfterAWholeWord();
    void elideAtWord_data();
    void elideAtWord();
    void frameMarksFollowTheList();
    void scriptsAreWrittenAsBefore();
    void delayWarningGivesBothFigures();
    void scriptSizeWarningNeverBlocksAdd();
};

void GameHintsTest::nameBoxHintComesAndGoes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");  // a part of the status text
    QTest::newRow("semicolon") << "ab;cd"
                               << "run as a command";
    QTest::newRow("backslash") << "a\\b"
                               << "refuses";
    QTest::newRow("forty characters") << QString(40, 'x') << "35 characters";
    QTest::newRow("accented letter") << QStringLiteral("J\u00F6rg") << "removes letters";
}

void GameHintsTest::nameBoxHintComesAndGoes()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // With no name typed, the status bar holds its plain "Status" text.
    QCOMPARE(ui.statusText->text(), QStringLiteral("Status"));
    // Red is chosen first, so the "Fixed" typed later is a plain red name, which draws no hint.
    test::Click(window, "redButton");
    test::TypeText(ui.rtName, name);
    QVERIFY2(ui.statusText->text().contains(hint), qPrintable(ui.statusText->text()));
    // The label may shorten the hint, so the full text is also checked in the tooltip.
    QVERIFY(ui.statusText->toolTip().contains(ui.statusText->text()));

    // Fixed: a short plain red name draws no hint.
    ui.rtName->selectAll();
    QTest::keyClicks(ui.rtName, "Fixed");
    QCOMPARE(ui.statusText->text(), QStringLiteral("Status"));
    QCOMPARE(ui.statusText->toolTip(), QString());
}

void GameHintsTest::emptyNameBoxNeverWarns_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : {"start-up", "New", "deleting the letters", "picking an empty frame"})
        QTest::newRow(how) << QString::fromLatin1(how);
}

void GameHintsTest::emptyNameBoxNeverWarns()
{
    QFETCH(QString, how);
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (how == "New") {
        test::TypeText(ui.rtName, "a;b");
        // The name must warn before New, so that the check after New shows that New removed the
        // warning.
        QVERIFY(ui.statusText->text() != QStringLiteral("Status"));  // the name warns
        test::Click(window, "mnuFileNew");
    } else if (how == "deleting the letters") {
        test::TypeText(ui.rtName, "a;b");
        ui.rtName->selectAll();
        QTest::keyClick(ui.rtName, Qt::Key_Delete);
    } else if (how == "picking an empty frame") {
        test::Click(window, "addButton");
        test::TypeText(ui.rtName, "a;b");
        // The frame added before typing has an empty name. Clicking its line loads that empty name
        // back into the box.
        test::ClickLine(window, 0);
    }
    QCOMPARE(ui.rtName->Text(), QString());
    QCOMPARE(ui.statusText->text(), QStringLiteral("Status"));
    QCOMPARE(ui.statusText->toolTip(), QString());
}

void GameHintsTest::longHintIsCutAfterAWholeWord()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    // The window must be exposed so that the label's width is the laid-out one.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    test::Click(window, "redButton");
    test::TypeText(ui.rtName, "a;b");
    auto* label = qobject_cast<ElidedLabel*>(ui.statusText);
    QVERIFY(label);
    const QString whole = label->text();
    const QString shown = label->shownText();
    // If the hint fit, nothing would be cut and the checks below would prove nothing.
    QVERIFY2(label->fontMetrics().horizontalAdvance(whole) > label->contentsRect().width(),
             "the hint is longer than the panel at the window's design width");
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    // Cut at the end of a word: what follows in the whole text is a blank or
    // the punctuation dropped before "…".
    const QString kept = shown.chopped(1);
    // With the ellipsis removed, the kept text must be a prefix of the whole text and must not end
    // in a blank.
    QVERIFY2(whole.startsWith(kept) && !kept.back().isSpace(), qPrintable(shown));
    // The character of the whole text right after the cut must be a blank or punctuation, so the
    // cut falls at a word's end.
    QVERIFY2(QStringLiteral(" ,;:").contains(whole.at(kept.size())), qPrintable(shown + " | " + whole));
    QVERIFY(label->toolTip().contains(whole));

    // Wider, it shows more of the same text; wide enough, all of it.
    window.resize(2000, window.height());
    // A resize relays the label out through the event loop, so the check is retried until it
    // holds.
    QTRY_COMPARE(label->shownText(), whole);
}

void GameHintsTest::elideAtWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("room");  // the text that just fits
    QTest::addColumn<int>("spare");     // pixels more (or less) than that text takes
    QTest::addColumn<QString>("shown");
    const QString hint = QStringLiteral("The game removes black (^8): those letters take the colour before");
    // The width given is room's width plus spare. With room equal to the hint and no spare, the
    // hint is shown whole.
    QTest::newRow("fits whole") << hint << hint << 0 << hint;
    QTest::newRow("one pixel short") << hint << hint << -1
                                     << QStringLiteral(
                                            "The game removes black (^8): those letters take the colour\u2026");
    QTest::newRow("after a word") << hint << QStringLiteral("The game removes\u2026") << 0
                                  << QStringLiteral("The game removes\u2026");
    QTest::newRow("a pixel less: a word less")
        << hint << QStringLiteral("The game removes\u2026") << -1 << QStringLiteral("The game\u2026");
    // Two spare pixels are not enough for the next word, so the cut lands after "(^8)" and the
    // colon is dropped.
    QTest::newRow("no colon before the cut") << hint << QStringLiteral("The game removes black (^8)\u2026") << 2
                                             << QStringLiteral("The game removes black (^8)\u2026");
    // When no word boundary fits, the cut falls inside the first word instead.
    QTest::newRow("first word too long") << QStringLiteral("Unbreakable words") << QStringLiteral("Unbr\u2026") << 0
                                         << QStringLiteral("Unbr\u2026");
}

void GameHintsTest::elideAtWord()
{
    QFETCH(QString, text);
    QFETCH(QString, room);
    QFETCH(int, spare);
    QFETCH(QString, shown);
    // The same metrics measure room and drive the eliding, so the widths agree pixel for pixel.
    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(ElideAtWord(text, metrics, metrics.horizontalAdvance(room) + spare), shown);
}

void GameHintsTest::frameMarksFollowTheList()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SetName(window, "ok", test::kRed);
    test::Click(window, "addButton");
    SetName(window, std::string(40, 'x'), test::kRed);
    test::Click(window, "addButton");
    SetName(window, "a;b", test::kRed);
    test::Click(window, "addButton");

    QCOMPARE(ui.rtList->lineNote(0), QString());
    QVERIFY(ui.rtList->lineNote(1).contains("35 characters"));
    QVERIFY(ui.rtList->lineNote(2).contains("run as a command"));
    // Three frames give four lines: the fourth is the empty one after the last break. The marks
    // add none.
    QCOMPARE(test::ListLines(window).size(), 4);  // the marks add nothing to the text

    // The mark sits on its line: hovering there finds the note.
    const QRect line1 = ui.rtList->cursorRect(QTextCursor(ui.rtList->document()->findBlockByNumber(1)));
    QCOMPARE(ui.rtList->lineMarks()->lineAt(line1.center().y()), 1);

    // Fixing the long frame with Change clears its mark; Remove takes the other's away.
    test::ClickLine(window, 1);
    SetName(window, "short", test::kRed);
    test::Click(window, "changeButton");
    QCOMPARE(ui.rtList->lineNote(1), QString());
    test::ClickLine(window, 2);
    test::Click(window, "removeButton");
    QCOMPARE(ui.rtList->lineNote(2), QString());
    QCOMPARE(ui.rtList->lineNote(0), QString());
    test::Click(window, "mnuFileNew");
    QCOMPARE(ui.rtList->lineNote(0), QString());
}

void GameHintsTest::scriptsAreWrittenAsBefore()
{
    test::TempDir game;
    test::WriteBytes(game / "wolfconfig_mp.cfg", "");
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    // Only the Qt-drawn dialog has the fileNameEdit child that the watcher fills in.
    test::Controls(window).dlgCommonDialog->setUseNativeDialog(false);
    SetName(window, "a\\b", test::kRed);
    test::Click(window, "addButton");
    // Both this black 40-letter name with delay 0 and the backslash name draw hints. The expected
    // script still writes them unchanged.
    SetName(window, std::string(40, 'x'), kBlack);
    ui.rtDelay->SetText("0");
    test::Click(window, "addButton");
    const fs::path script = game / "hints.cfg";
    test::ModalWatcher watcher([&](QWidget* modal) {
        modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(script.string()));
        QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection);
    });
    test::Click(window, "mnuFileSaveAs");
    // The first frame's delay was never typed, and the script gives it "wait 10". Every line ends
    // in CR LF.
    const std::string expected = "// This script created by the Tavrimo\r\n"
                                 "// Coding:   Tavrimo Devs  --> devs@tavrimo.example\r\n"
                                 "// Graphics: Tavrimo Art   --> art@tavrimo.example\r\n"
                                 "set name ^1a\\b\r\nwait 10\r\n"
                                 "set name ^8"
        + std::string(40, 'x') + "\r\nwait 0\r\n";
    QCOMPARE(test::ReadBytes(script), expected);
    // No message box may appear during the save.
    QCOMPARE(watcher.messages, QStringList());
}

void GameHintsTest::delayWarningGivesBothFigures()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    SetName(window, "ok", test::kRed);
    // The note gives two readings of "1E2": 100 units for the preview and 1 frame pass for the
    // game.
    ui.rtDelay->SetText("1E2");
    // One pass is less than a frame: the warning that the frame may never be
    // sent comes first.
    const QString skipped
        = QStringLiteral("The game never sends this frame to the server: its delay is shorter than one frame.");
    const QString note = skipped + QStringLiteral("\nThe game waits 1 frame pass here, the preview 100 units.");
    // The status bar shows only the warning about the skipped frame. The stored note also has the
    // line with both figures.
    QCOMPARE(ui.statusText->text(), skipped);
    test::Click(window, "addButton");
    QCOMPARE(window.frameCount(), 1);
    QCOMPARE(ui.rtList->lineNote(0), note);

    // Next to the name's hints, after them.
    SetName(window, "a\\b", test::kRed);
    QVERIFY(ui.statusText->text().contains("refuses"));
    // The delay note comes after the name's hints in the tooltip.
    QVERIFY(ui.statusText->toolTip().endsWith(note));

    ui.rtDelay->SetText("10");
    SetName(window, "ok", test::kRed);
    QCOMPARE(ui.statusText->text(), QStringLiteral("Status"));
    // Changing the delay box later leaves the note of the frame already added unchanged.
    QCOMPARE(ui.rtList->lineNote(0), note);  // the frame keeps its own delay
}

// Each frame of a 250-byte coded name takes 270 bytes of script: 60 fit the
// original game's 16 KiB with the comment lines, 61 do not.
void GameHintsTest::scriptSizeWarningNeverBlocksAdd()
{
    frmMain window;
    const test::Controls ui(window);
    window.Form_Load();
    // "^1" plus 248 letters makes the 250-byte name. "set name " (9) + 250 + CR LF (2) + "wait 10"
    // with CR LF (9) gives 270 bytes per frame.
    SetName(window, std::string(248, 'x'), test::kRed);
    for (int i = 0; i < 60; ++i)
        test::Click(window, "addButton");
    // 60 frames make 16200 bytes before the comment lines and stay under 16 KiB, which is 16384
    // bytes.
    QVERIFY(!ui.statusText->toolTip().contains("16 KiB"));
    test::Click(window, "addButton");
    QCOMPARE(window.frameCount(), 61);
    QVERIFY2(ui.statusText->toolTip().contains("The original game runs no script above 16 KiB"),
             qPrintable(ui.statusText->toolTip()));
    // The 61st frame brings the frames to 16470 bytes, and the warning reports 16614 for the whole
    // script.
    QVERIFY(ui.statusText->toolTip().contains("16614 bytes"));
    test::Click(window, "addButton");
    // A 62nd add still succeeds, so the warning never blocks Add.
    QCOMPARE(window.frameCount(), 62);

    for (int i = 0; i < 2; ++i) {
        test::ClickLine(window, 0);
        test::Click(window, "removeButton");
    }
    QCOMPARE(window.frameCount(), 60);
    // Removing two frames brings the count back to 60, and the warning goes.
    QVERIFY(!ui.statusText->toolTip().contains("16 KiB"));
    test::Click(window, "addButton");
    test::Click(window, "mnuFileNew");
    // A 61st frame brings the warning back, and New clears it.
    QVERIFY(!ui.statusText->toolTip().contains("16 KiB"));
}

QTEST_MAIN(GameHintsTest)
#include "game_hints_test.moc"
