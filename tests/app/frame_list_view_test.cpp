// The frame-list view keeps rtList's lines, delayList's items and the lines'
// hint notes in step with the frames it is given, through every change.

#include <QScrollBar>

#include "app/frame_list_view.h"
#include "app/game_hints.h"
#include "app_test_support.h"
#include "colour/coded_name.h"
#include "colour/name_document.h"

using namespace tavrimo;

namespace {

// "^1ab^2cd/10": a coded name and a delay.
AnimationFrame Frame(const QString& text)
{
    // Everything before the first '/' is converted to Windows-1252 and read as a coded name, and
    // everything after it is the delay. "^1ab^2cd/10" gives the name "^1ab^2cd" and the delay
    // "10". For "/" both parts are empty, and the name comes back as "^8".
    const auto shown = ColouredTextFromCodedName(ToWindows1252(text.section('/', 0, 0)));
    return {WriteNameDocument(shown->text, shown->currentColour), ToWindows1252(text.section('/', 1))};
}

// Comparing names in their coded form after a trip through the name document makes colour
// differences count, not just letters.
QString Coded(const ColouredText& name) { return ToQString(CodedNameFromRtf(WriteNameDocument(name)).codedName); }

int HighlightedRow(const QListWidget& delays)
{
    // Returns -1 when no delay item is selected, otherwise the row of the first selected item.
    return delays.selectedItems().isEmpty() ? -1 : delays.row(delays.selectedItems().first());
}

}  // namespace

class FrameListViewTest : public QObject {
    Q_OBJECT

    RichTextBox names_;
    // names_ and delays_ outlive each view built on them and are reused by every test function, so
    // init empties them first.
    QListWidget delays_;

    // Line i, its colours, item i and note i stand for frame i + 1, and
    // nothing else is shown.
    void VerifyInStep(FrameListView& view, const std::vector<AnimationFrame>& frames)
    {
        // The last entry is empty because the final line ends with a break. Two frames give three
        // entries.
        QStringList lines = test::ListLines(names_);
        QCOMPARE(lines.takeLast(), QString());  // each line ends with its break
        QCOMPARE(lines.size(), static_cast<qsizetype>(frames.size()));
        QCOMPARE(delays_.count(), static_cast<int>(frames.size()));
        for (int line = 0; line < static_cast<int>(frames.size()); ++line) {
            const AnimationFrame& frame = frames[static_cast<std::size_t>(line)];
            const ColouredText name = ReadNameDocument(frame.nameRtf).text;
            QCOMPARE(lines[line], ToQString(test::PlainText(name)));
            QCOMPARE(delays_.item(line)->text(), ToQString(frame.delayText));
            // FrameHintNote is empty for a frame that draws no hint, so hint-free lines are
            // checked to have no note too.
            QCOMPARE(names_.lineNote(line), FrameHintNote(frame));
            // Each line is highlighted in turn to check that the selected name and the highlighted
            // delay row both follow the same index.
            view.highlight(line);
            QCOMPARE(Coded(view.selectedName()), Coded(name));
            QCOMPARE(HighlightedRow(delays_), line);
        }
        // The line past the last frame must have no note, so a removed frame's note cannot linger.
        QCOMPARE(names_.lineNote(static_cast<int>(frames.size())), QString());
        // The highlight left by the loop is cleared so that the -1 check after the next change in
        // staysInStep starts from an empty selection.
        view.clearDelayHighlight();
    }

private slots:
    void init()
    {
        names_.clear();
        // The list box holds one line per frame, so it must not be single-line.
        names_.setSingleLine(false);
        delays_.clear();
    }

    void staysInStep_data();
    void staysInStep();
    void lineAtCaret_data();
    void lineAtCaret();
    void unhighlightPutsTheCaretAtTheStart();
    void aBatchShowsItsAppendsInOneEdit();
    void theListsOutliveTheirView();
};

// Steps: "append name/delay", "insert N name/delay", "replace N name/delay", "remove N" (lines
// from 0), "clear", "highlight N" (before a change: the change removes it).
// Names are coded names.
void FrameListViewTest::staysInStep_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("shown");  // "coded/delay|coded/delay"

    QTest::newRow("append two") << QStringList{"append ^1ab^2cd/10", "append ^4x/25"} << "^1ab^2cd/10|^4x/25";
    QTest::newRow("append an empty name and delay") << QStringList{"append /"} << "^8/";  // black, as typed
    QTest::newRow("replace the middle line")
        << QStringList{"append ^1a/1", "append ^2b/2", "append ^3c/3", "replace 1 ^5xyz/9"} << "^1a/1|^5xyz/9|^3c/3";
    QTest::newRow("replace with an empty name")
        << QStringList{"append ^1a/1", "append ^2b/2", "replace 0 /"} << "^8/|^2b/2";
    QTest::newRow("replace the last line")
        << QStringList{"append ^1a/1", "append ^2b/2", "replace 1 ^7w/0"} << "^1a/1|^7w/0";
    QTest::newRow("remove the first") << QStringList{"append ^1a/1", "append ^2b/2", "append ^3c/3", "remove 0"}
                                      << "^2b/2|^3c/3";
    QTest::newRow("remove the middle") << QStringList{"append ^1a/1", "append ^2b/2", "append ^3c/3", "remove 1"}
                                       << "^1a/1|^3c/3";
    QTest::newRow("remove the last") << QStringList{"append ^1a/1", "append ^2b/2", "append ^3c/3", "remove 2"}
                                     << "^1a/1|^2b/2";
    QTest::newRow("remove the only frame") << QStringList{"append ^1a/1", "remove 0"} << "";
    QTest::newRow("insert before the first")
        << QStringList{"append ^1a/1", "append ^2b/2", "insert 0 ^3c/3"} << "^3c/3|^1a/1|^2b/2";
    QTest::newRow("insert in the middle keeps both neighbours' colours")
        << QStringList{"append ^1a^2b/1", "append ^4c^5d/2", "insert 1 ^6e^7f/3"} << "^1a^2b/1|^6e^7f/3|^4c^5d/2";
    QTest::newRow("insert after the last") << QStringList{"append ^1a/1", "insert 1 ^2b/2"} << "^1a/1|^2b/2";
    QTest::newRow("insert into an empty list") << QStringList{"insert 0 ^2b/2"} << "^2b/2";
    QTest::newRow("insert an empty name before a line") << QStringList{"append ^1a/1", "insert 0 /"} << "^8/|^1a/1";
    QTest::newRow("a note moves down with its frame")
        << QStringList{"append ^1a;b/1", "insert 0 ^2ok/2"} << "^2ok/2|^1a;b/1";
    QTest::newRow("clear, then append") << QStringList{"append ^1a/1", "append ^2b/2", "clear", "append ^3c/3"}
                                        << "^3c/3";
    // Both "a;b" and the 40-letter name draw notes. Replacing the first removes its note, and
    // removing the second takes its note away.
    QTest::newRow("a note comes and goes with its frame")
        << QStringList{"append ^1ok/1", "append ^1a;b/2", "append ^2" + QString(40, 'x') + "/3", "replace 1 ^1ab/2",
                       "remove 2"}
        << "^1ok/1|^1ab/2";
    // Each change is preceded by a highlight, and staysInStep then checks that no delay row is
    // still selected.
    QTest::newRow("every change drops the highlight")
        << QStringList{"append ^1a/1", "append ^2b/2",    "highlight 1", "append ^3c/3",
                       "highlight 2",  "replace 0 ^4d/4", "highlight 0", "remove 1",
                       "highlight 1",  "insert 0 ^5e/5",  "highlight 1", "clear"}
        << "";
}

void FrameListViewTest::staysInStep()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, shown);

    FrameListView view(&names_, &delays_);
    std::vector<AnimationFrame> frames;
    for (const QString& step : steps) {
        const QString verb = step.section(' ', 0, 0);
        // For append and clear the second word is not a number and gives 0, which those verbs
        // ignore.
        const int line = step.section(' ', 1, 1).toInt();
        if (verb == "append") {
            // section(' ', 1) keeps everything after the verb, so a name must not contain spaces.
            frames.push_back(Frame(step.section(' ', 1)));
            view.append(frames.back());
        } else if (verb == "insert") {
            frames.insert(frames.begin() + line, Frame(step.section(' ', 2)));
            view.insert(line, frames[static_cast<std::size_t>(line)]);
        } else if (verb == "replace") {
            frames[static_cast<std::size_t>(line)] = Frame(step.section(' ', 2));
            view.replace(line, frames[static_cast<std::size_t>(line)]);
        } else if (verb == "remove") {
            frames.erase(frames.begin() + line);
            view.remove(line);
        } else if (verb == "clear") {
            frames.clear();
            view.clear();
        } else if (verb == "highlight") {
            view.highlight(line);
            QCOMPARE(HighlightedRow(delays_), line);
            // A highlight is not a change. It skips the -1 check and VerifyInStep, which would
            // itself move the highlight.
            continue;
        }
        QCOMPARE(HighlightedRow(delays_), -1);
        VerifyInStep(view, frames);
        // QCOMPARE inside VerifyInStep returns only from that helper. Without this check, later
        // steps would run on an already failed state.
        if (QTest::currentTestFailed())
            return;
    }
    QStringList actual;
    for (const AnimationFrame& frame : frames)
        actual << ToQString(CodedNameFromRtf(frame.nameRtf).codedName) + '/' + ToQString(frame.delayText);
    QCOMPARE(actual.join('|'), shown);
}

void FrameListViewTest::lineAtCaret_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("caret");  // -1: after the end of the text
    QTest::addColumn<int>("line");
    // Positions 0–2 are "ab" and its break, 3–6 are "cde" and its break, and 7 is the third line's
    // break. The text is 8 characters long.
    const QStringList three{"^1ab/1", "^2cde/2", "/3"};  // the text "ab\ncde\n\n"
    // With no frames there is no line at the caret, so the answer is -1.
    QTest::newRow("empty list") << QStringList() << 0 << -1;
    QTest::newRow("start of the text") << three << 0 << 0;
    QTest::newRow("on a line's break") << three << 2 << 0;
    QTest::newRow("start of the second line") << three << 3 << 1;
    QTest::newRow("inside the second line") << three << 5 << 1;
    QTest::newRow("an empty last line") << three << 7 << 2;
    QTest::newRow("after the end: the last line") << three << -1 << 2;
}

void FrameListViewTest::lineAtCaret()
{
    QFETCH(QStringList, names);
    QFETCH(int, caret);
    QFETCH(int, line);
    FrameListView view(&names_, &delays_);
    for (const QString& name : names)
        view.append(Frame(name));
    // -1 puts the caret at TextLength, 8 for the three lines, and the data expect that to count as
    // the last line.
    names_.SetSelStart(caret < 0 ? names_.TextLength() : caret);
    QCOMPARE(view.lineAtCaret(), line);
}

void FrameListViewTest::unhighlightPutsTheCaretAtTheStart()
{
    FrameListView view(&names_, &delays_);
    view.append(Frame("^1ab/1"));
    view.append(Frame("^2cd/2"));
    view.highlight(1);
    QCOMPARE(names_.SelStart(), 3);
    QCOMPARE(names_.SelLength(), 3);  // the line with its break
    view.unhighlight();
    QCOMPARE(names_.SelStart(), 0);
    QCOMPARE(names_.SelLength(), 0);
    QCOMPARE(HighlightedRow(delays_), -1);
    // Both the selection and the current row must be reset, not only the highlight.
    QCOMPARE(delays_.currentRow(), -1);
}

void FrameListViewTest::aBatchShowsItsAppendsInOneEdit()
{
    // The document tells of each edit once it is whole, and is laid out anew.
    int edits = 0;
    // The connection is tied to this local object, so it is dropped when the function returns
    // while names_ lives on.
    const QObject counting;
    connect(names_.document(), &QTextDocument::contentsChange, &counting, [&edits] { ++edits; });
    FrameListView view(&names_, &delays_);
    view.append(Frame("^1a/1"));
    QCOMPARE(edits, 1);

    view.beginBatch();
    // Batches nest. Only the outermost endBatch shows the appends, as the checks after the inner
    // one confirm.
    view.beginBatch();
    for (const char* frame : {"^2b/2", "^3c/3", "^4d/4"})
        view.append(Frame(frame));
    view.endBatch();
    QCOMPARE(test::ListLines(names_), (QStringList{"a", ""}));  // not yet: the outer batch goes on
    QCOMPARE(delays_.count(), 1);
    view.endBatch();
    // The first append gave one edit. The three batched appends give just one more.
    QCOMPARE(edits, 2);  // three frames, one edit
    VerifyInStep(view, {Frame("^1a/1"), Frame("^2b/2"), Frame("^3c/3"), Frame("^4d/4")});

    // Any other change shows what waits first; New drops it.
    view.beginBatch();
    view.append(Frame("^5e/5"));
    // A replace inside a batch first shows the pending append, so the view already holds five
    // frames here.
    view.replace(0, Frame("^6f/6"));
    VerifyInStep(view, {Frame("^6f/6"), Frame("^2b/2"), Frame("^3c/3"), Frame("^4d/4"), Frame("^5e/5")});
    view.append(Frame("^7g/7"));
    // clear drops the pending "^7g" frame along with everything else, so only the append after it
    // is shown at endBatch.
    view.clear();
    view.append(Frame("^9h/8"));
    view.endBatch();
    VerifyInStep(view, {Frame("^9h/8")});
}

// The view keeps the two lists scrolling as one; once it is gone, they
// scroll on their own without reaching for it.
void FrameListViewTest::theListsOutliveTheirView()
{
    // The boxes are kept small so that 30 lines overflow them and the scroll bars get a range.
    names_.resize(200, 60);
    delays_.resize(40, 60);
    {
        FrameListView view(&names_, &delays_);
        for (int i = 0; i < 30; ++i)
            view.append(Frame(QStringLiteral("^1n%1/%1").arg(i)));
        QVERIFY(names_.verticalScrollBar()->maximum() > 0);
    }
    // The view is gone by now, so moving either scroll bar and clearing both lists must not reach
    // back into it. The test passes by running through.
    names_.verticalScrollBar()->setValue(names_.verticalScrollBar()->maximum() / 2);
    delays_.verticalScrollBar()->setValue(0);
    names_.clear();
    delays_.clear();
}

QTEST_MAIN(FrameListViewTest)
#include "frame_list_view_test.moc"
