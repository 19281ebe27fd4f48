// Search For Help On... looks in the topics' text as well as their keywords,
// and says so when nothing in the help matches what the player typed.

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

#include "help_protocol/help_commands.h"
#include "help_viewer/help_file_loader.h"
#include "help_viewer/help_window.h"

namespace tavrimo {
namespace {

const QString kFixture = QStringLiteral("@tavrimo-help 1\n"
                                        "@title Fixture Help\n"
                                        "@topic colours\n"
                                        "@title The colours\n"
                                        "@keywords Colours; colour buttons\n"
                                        "<p>Select letters, then press a <b>button</b>.</p>\n"
                                        "@topic keys\n"
                                        "@title Keys\n"
                                        "@keywords activation key\n"
                                        "<p>F3 unless you type another in the box.</p>\n"
                                        "@topic saving\n"
                                        "@title Saving in the main folder\n"
                                        "@keywords saving\n"
                                        "<p>The <i>game</i>&nbsp;reads the key's binding.</p>\n");

// Stops the whole test run through qFatal if the fixture text fails to parse, rather than failing
// one check, since no test here means anything without the fixture.
HelpFile Parsed(const QString& text)
{
    HelpParseResult parsed = ParseHelpFile(text);
    if (!parsed.ok())
        qFatal("fixture: %s", qPrintable(parsed.error));
    return parsed.file;
}

// Holds the widgets that the search tests read. They are looked up by object name, so a pointer is
// null if the window names that widget differently.
struct Search {
    QLineEdit* typed;
    QListView* keywords;
    QLabel* said;
    QListWidget* found;
    QTextBrowser* topic;
};

Search Find(const HelpWindow& window)
{
    // findChild returns null for any name that is absent, and the struct keeps that null instead
    // of failing here.
    return {window.findChild<QLineEdit*>("txtKeyword"), window.findChild<QListView*>("lstKeywords"),
            window.findChild<QLabel*>("lblFoundInText"), window.findChild<QListWidget*>("lstFoundInText"),
            window.findChild<QTextBrowser*>("txtTopic")};
}

// Collects the titles in row order, so comparing the result checks the order of the found topics
// as well as which topics were found.
QStringList Titles(const QListWidget* list)
{
    QStringList titles;
    for (int row = 0; row < list->count(); ++row)
        titles << list->item(row)->text();
    return titles;
}

}  // namespace

class HelpSearchTest : public QObject {
    Q_OBJECT

private slots:
    void searchLooksInTheTopicsText_data();
    void searchLooksInTheTopicsText();
    void choosingAFoundTopicShowsIt();
    void playersWordsFindTheShippedGuide_data();
    void playersWordsFindTheShippedGuide();
};

void HelpSearchTest::searchLooksInTheTopicsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");  // titles of the topics whose text holds it
    QTest::addColumn<bool>("noMatch");       // the window says nothing matches

    // Each row is worked out from kFixture. For example, "select" appears only in the body of "The
    // colours".
    QTest::newRow("a word of one body only") << "select" << QStringList{"The colours"} << false;
    QTest::newRow("across markup") << "press a button" << QStringList{"The colours"} << false;
    // The body holds "<i>game</i>&nbsp;reads". The search must drop the markup, ignore letter
    // case, and treat the run of blanks and the non-breaking space as a single blank.
    QTest::newRow("letter case and blanks aside")
        << "GAME   reads" << QStringList{"Saving in the main folder"} << false;
    // "Keys" matches through its title and "Saving…" through "key's" in its body, and the rows
    // come out in file order.
    QTest::newRow("in several topics") << "key" << QStringList{"Keys", "Saving in the main folder"} << false;
    QTest::newRow("a title") << "main folder" << QStringList{"Saving in the main folder"} << false;
    // The phrase is only a keyword, so no topic's text is listed. The index still matches it, so
    // the window must not say "No match".
    QTest::newRow("a keyword only") << "colour buttons" << QStringList{} << false;
    QTest::newRow("nothing anywhere") << "zebra" << QStringList{} << true;
    // The tags are stripped before searching, so typing markup finds nothing.
    QTest::newRow("markup is not text") << "<b>button" << QStringList{} << true;
    QTest::newRow("nothing typed") << "" << QStringList{} << false;
}

void HelpSearchTest::searchLooksInTheTopicsText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    QFETCH(bool, noMatch);
    // Each row builds a new window, so nothing typed in an earlier row carries over.
    HelpWindow window(Parsed(kFixture));
    window.Open(kHelpPartialKey, {});
    const Search s = Find(window);
    QVERIFY(s.said && s.found);

    // keyClicks sends one key per character, so the search runs after every letter; only the state
    // after the last letter is checked.
    QTest::keyClicks(s.typed, typed);

    QCOMPARE(Titles(s.found), found);
    // The found list is shown exactly when it holds at least one topic.
    QCOMPARE(s.found->isVisibleTo(&window), !found.isEmpty());
    // The label may be visible with other text, so "No match" needs both a visible label and that
    // opening.
    QCOMPARE(s.said->isVisibleTo(&window) && s.said->text().startsWith(QStringLiteral("No match")), noMatch);
    // The no-match message repeats what the player typed.
    if (noMatch)
        QVERIFY(s.said->text().contains(typed));
}

void HelpSearchTest::choosingAFoundTopicShowsIt()
{
    HelpWindow window(Parsed(kFixture));
    window.Open(kHelpPartialKey, {});
    const Search s = Find(window);
    QTest::keyClicks(s.typed, QStringLiteral("select"));
    s.found->setCurrentRow(0);
    // The activation is emitted directly, so this test needs no shown window or mouse click.
    emit s.found->itemActivated(s.found->item(0));
    // A topic's page is addressed as "topic:" followed by the name given after @topic.
    QCOMPARE(s.topic->source(), QUrl(QStringLiteral("topic:colours")));
}

void HelpSearchTest::playersWordsFindTheShippedGuide_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("US spelling") << "color";
    QTest::newRow("hotkey") << "hotkey";
    QTest::newRow("quit") << "quit";
    QTest::newRow("a message's first words") << "Could not update the";
    QTest::newRow("a message seen on the status bar") << "colour codes the palette";
}

// Each finds a keyword of the index, and the window does not say "No match".
void HelpSearchTest::playersWordsFindTheShippedGuide()
{
    QFETCH(QString, typed);
    // Reads the help file that ships with the program, at the path the build gives in
    // TAVRIMO_HELP_FILE, so these rows check the real guide and not the fixture.
    const HelpLoadResult loaded = LoadHelpFile(QStringLiteral(TAVRIMO_HELP_FILE), {});
    QVERIFY(loaded.ok());
    HelpWindow window(loaded.file);
    window.Open(kHelpPartialKey, {});
    const Search s = Find(window);
    QTest::keyClicks(s.typed, typed);
    // The keyword view's model keeps only the keywords that match the typed text, so a count above
    // zero means at least one index keyword holds the typed words.
    QVERIFY2(s.keywords->model()->rowCount() > 0, qPrintable("no keyword holds " + typed));
    QVERIFY(!s.said->isVisibleTo(&window) || !s.said->text().startsWith(QStringLiteral("No match")));
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::HelpSearchTest)
#include "help_search_test.moc"
