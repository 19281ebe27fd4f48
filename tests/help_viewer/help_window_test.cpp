// The help viewer's window: the contents, the keyword index that filters as
// one types, following links, and what tavrimo-help does at start-up.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QtTest>

#include "base/box_font.h"
#include "help_protocol/help_commands.h"
#include "help_viewer/help_window.h"
#include "help_viewer/open_help_viewer.h"
#include "message_box_catcher.h"

namespace tavrimo {
namespace {

// Three topics. "frames" is a keyword of two of them, "colours" links to "saving", and together
// they give eight distinct keywords. The index, link and several-topics tests below all rely on
// this text.
const QString kFixture = QStringLiteral("@tavrimo-help 1\n"
                                        "@title Fixture Help\n"
                                        "@topic colours\n"
                                        "@title The colours\n"
                                        "@keywords Colours; colour buttons; red; frames\n"
                                        "<p>Press a <a href=\"topic:saving\">button</a>.</p>\n"
                                        "@topic saving\n"
                                        "@title Saving\n"
                                        "@keywords saving; Save As; frames\n"
                                        "<p>Save into RTCW/Main.</p>\n"
                                        "@topic keys\n"
                                        "@title Keys\n"
                                        "@keywords activation key; Ctrl+N\n"
                                        "<p>F3 by default.</p>\n");

// Aborts the run with qFatal on a parse error, because every test here starts from this fixture.
HelpFile Fixture()
{
    HelpParseResult parsed = ParseHelpFile(kFixture);
    if (!parsed.ok())
        qFatal("fixture: %s", qPrintable(parsed.error));
    return parsed.file;
}

// Holds the window's navigation and display widgets, found by object name; any of them is null if
// the window lacks that name.
struct Controls {
    QTabWidget* tabs;
    QListWidget* contents;
    QLineEdit* keyword;
    QListView* keywords;
    QPushButton* display;
    QPushButton* back;
    QTextBrowser* topic;
};

Controls Find(HelpWindow& window)
{
    return {window.findChild<QTabWidget*>("tabNavigation"), window.findChild<QListWidget*>("lstContents"),
            window.findChild<QLineEdit*>("txtKeyword"),     window.findChild<QListView*>("lstKeywords"),
            window.findChild<QPushButton*>("cmdDisplay"),   window.findChild<QPushButton*>("cmdBack"),
            window.findChild<QTextBrowser*>("txtTopic")};
}

// Reads the model behind the view rather than the painted rows, so it sees the filtered keywords
// in model order even when the window is not shown.
QStringList VisibleKeywords(const QListView* view)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts << view->model()->index(row, 0).data().toString();
    return texts;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void contentsCommandListsTheTopics();
    void contentsShowTheLongestTitleAtTheDefaultSize_data();
    void contentsShowTheLongestTitleAtTheDefaultSize();
    void clickingATopicShowsIt();
    void indexCommandOpensAnEmptyKeywordField();
    void indexFiltersAsOneTypes_data();
    void indexFiltersAsOneTypes();
    void choosingAKeywordShowsItsTopic();
    void aKeywordOfSeveralTopicsListsThem();
    void linksAndBackFollowTheReader();
    void topicsShowThePicturesOfTheFile();
    void viewerStartUpOpensTheRequestedPage();
    void viewerStartUpReportsProblems_data();
    void viewerStartUpReportsProblems();
    void windowOpensWithinTheScreen_data();
    void windowOpensWithinTheScreen();
    void shownWindowIsOnItsScreen();
};

// Runs before each test. It makes Qt use its own dialog widgets instead of the platform's, which
// the start-up tests rely on when they check message boxes.
void HelpWindowTest::init() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

void HelpWindowTest::contentsCommandListsTheTopics()
{
    HelpWindow window(Fixture());
    window.Open(kHelpContents, {});
    const Controls c = Find(window);

    QCOMPARE(window.windowTitle(), QStringLiteral("Fixture Help"));
    QCOMPARE(c.tabs->currentWidget(), c.contents);
    // Titles keep file order, so item 0 is "The colours" and item 2 is "Keys".
    QCOMPARE(c.contents->count(), 3);
    QCOMPARE(c.contents->item(0)->text(), QStringLiteral("The colours"));
    QCOMPARE(c.contents->item(2)->text(), QStringLiteral("Keys"));

    const QString page = c.topic->toPlainText();
    QVERIFY(page.contains(QStringLiteral("Fixture Help")));
    // The contents page lists the titles in the same order as the topics in the file.
    QVERIFY(page.indexOf(QStringLiteral("The colours")) < page.indexOf(QStringLiteral("Saving")));
    QVERIFY(page.indexOf(QStringLiteral("Saving")) < page.indexOf(QStringLiteral("Keys")));
}

void HelpWindowTest::contentsShowTheLongestTitleAtTheDefaultSize_data()
{
    QTest::addColumn<QString>("source");
    // QVERIFY fails the test if the help file shipped with the program cannot be opened.
    QFile shipped(QStringLiteral(TAVRIMO_HELP_FILE));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QTest::newRow("the program's help") << QString::fromUtf8(shipped.readAll());
    // A second row replaces the short "Saving" title with a very long one, to check that the
    // contents list still fits it.
    QString longTitle = kFixture;
    longTitle.replace(QStringLiteral("@title Saving\n"),
                      QStringLiteral("@title Saving into the game's main directory, and what a save guarantees\n"));
    QTest::newRow("a long title") << longTitle;
}

// In the main window's font, as the viewer opens: no title is cut off.
void HelpWindowTest::contentsShowTheLongestTitleAtTheDefaultSize()
{
    QFETCH(QString, source);
    const HelpParseResult parsed = ParseHelpFile(source);
    QVERIFY(parsed.ok());
    HelpWindow window(parsed.file);
    // The window must already use the main window's font before Open, because widths are measured
    // in that font.
    QCOMPARE(window.font(), BoxFont());
    window.Open(kHelpContents, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Controls c = Find(window);
    for (int row = 0; row < c.contents->count(); ++row) {
        const QString title = c.contents->item(row)->text();
        // The right edge of a title is where its item starts plus the width of its text. Every
        // edge must fall inside the viewport, and a horizontal scroll maximum of 0 means the list
        // never needs to scroll sideways.
        const int right = c.contents->visualItemRect(c.contents->item(row)).left()
            + c.contents->fontMetrics().horizontalAdvance(title);
        QVERIFY2(right < c.contents->viewport()->width(), qPrintable(title));
    }
    QCOMPARE(c.contents->horizontalScrollBar()->maximum(), 0);
}

void HelpWindowTest::clickingATopicShowsIt()
{
    HelpWindow window(Fixture());
    window.Open(kHelpContents, {});
    window.show();
    // The window must be exposed before a row's on-screen rectangle can be clicked.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Controls c = Find(window);

    const QRect line = c.contents->visualItemRect(c.contents->item(2));
    QTest::mouseClick(c.contents->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(c.topic->source(), QUrl(QStringLiteral("topic:keys")));
    QVERIFY(c.topic->toPlainText().contains(QStringLiteral("F3 by default.")));
    // The page's title is the topic's @title, not its name.
    QCOMPARE(c.topic->documentTitle(), QStringLiteral("Keys"));
}

void HelpWindowTest::indexCommandOpensAnEmptyKeywordField()
{
    HelpWindow window(Fixture());
    window.Open(kHelpPartialKey, {});
    window.show();
    // Waits for the window to be active, because only an active window hands keyboard focus to the
    // keyword field.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Controls c = Find(window);

    QCOMPARE(c.tabs->currentIndex(), 1);
    QCOMPARE(c.tabs->tabText(1), QStringLiteral("&Index"));
    QVERIFY(c.keyword->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), c.keyword);
    // Keywords are sorted without regard to letter case: "colour buttons" comes before "Colours"
    // because a blank sorts before "s", and "Save As" comes before "saving" because "e" sorts
    // before "i".
    QCOMPARE(
        VisibleKeywords(c.keywords),
        (QStringList{"activation key", "colour buttons", "Colours", "Ctrl+N", "frames", "red", "Save As", "saving"}));
    QCOMPARE(c.keywords->currentIndex().row(), 0);
}

void HelpWindowTest::indexFiltersAsOneTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("current");

    // "c" appears inside all four keywords, but the list picks "colour buttons", the first that
    // begins with "c", instead of "activation key", which is first in the list.
    QTest::newRow("one letter") << "c" << QStringList{"activation key", "colour buttons", "Colours", "Ctrl+N"}
                                << "colour buttons";
    QTest::newRow("letter case ignored") << "COL" << QStringList{"colour buttons", "Colours"} << "colour buttons";
    QTest::newRow("inside a keyword") << "key" << QStringList{"activation key"} << "activation key";
    QTest::newRow("beginning preferred") << "sav" << QStringList{"Save As", "saving"} << "Save As";
    // No keyword begins with "as", so the first keyword that contains it is picked.
    QTest::newRow("no keyword begins with it") << "as" << QStringList{"Save As"} << "Save As";
    // With nothing left in the list there is no current index, and its data reads as an empty
    // string.
    QTest::newRow("nothing matches") << "zz" << QStringList{} << "";
}

void HelpWindowTest::indexFiltersAsOneTypes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, visible);
    QFETCH(QString, current);

    HelpWindow window(Fixture());
    window.Open(kHelpPartialKey, {});
    const Controls c = Find(window);

    QTest::keyClicks(c.keyword, typed);
    // The field keeps exactly what was typed and does not complete it to the picked keyword.
    QCOMPARE(c.keyword->text(), typed);
    QCOMPARE(VisibleKeywords(c.keywords), visible);
    QCOMPARE(c.keywords->currentIndex().data().toString(), current);

    // Taking the text away brings every keyword back.
    c.keyword->clear();
    QCOMPARE(VisibleKeywords(c.keywords).size(), 8);
}

void HelpWindowTest::choosingAKeywordShowsItsTopic()
{
    HelpWindow window(Fixture());
    window.Open(kHelpPartialKey, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Controls c = Find(window);

    // Enter in the field shows the keyword the list has picked.
    QTest::keyClicks(c.keyword, "activ");
    // "activ" picks "activation key", which belongs to the "keys" topic.
    QTest::keyClick(c.keyword, Qt::Key_Return);
    QCOMPARE(c.topic->source(), QUrl(QStringLiteral("topic:keys")));

    // The Display button shows the keyword picked in the list.
    c.keyword->clear();
    // Row 5 is "red" only because clearing the field brought all eight keywords back in sorted
    // order.
    c.keywords->setCurrentIndex(c.keywords->model()->index(5, 0));  // red
    QTest::mouseClick(c.display, Qt::LeftButton);
    QCOMPARE(c.topic->source(), QUrl(QStringLiteral("topic:colours")));

    // And so does a double-click on a keyword.
    const QModelIndex saveAs = c.keywords->model()->index(6, 0);
    const QPoint at = c.keywords->visualRect(saveAs).center();
    // A single click only selects "Save As", so the page still shows "colours" from the Display
    // click above.
    QTest::mouseClick(c.keywords->viewport(), Qt::LeftButton, {}, at);  // a double-click's first press
    QCOMPARE(c.topic->source(), QUrl(QStringLiteral("topic:colours")));
    // The double-click opens row 6, "Save As", whose topic is "saving".
    QTest::mouseDClick(c.keywords->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(c.topic->source(), QUrl(QStringLiteral("topic:saving")));
}

void HelpWindowTest::aKeywordOfSeveralTopicsListsThem()
{
    HelpWindow window(Fixture());
    // DisplayKeyword works without Open. For a keyword of several topics it shows a "keyword:"
    // page that lists only those topics, so "Keys" must not appear.
    window.DisplayKeyword(QStringLiteral("frames"));
    const Controls c = Find(window);
    QCOMPARE(c.topic->source().scheme(), QStringLiteral("keyword"));
    const QString page = c.topic->toPlainText();
    QVERIFY(page.contains(QStringLiteral("The colours")));
    QVERIFY(page.contains(QStringLiteral("Saving")));
    QVERIFY(!page.contains(QStringLiteral("Keys")));
}

void HelpWindowTest::topicsShowThePicturesOfTheFile()
{
    // A 7×4 blue PNG is embedded as a single Base64 line between @picture and @end, so the parser
    // must accept a block that is not cut into lines of 76.
    QImage image(7, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "PNG"));
    const HelpParseResult parsed = ParseHelpFile(
        QStringLiteral("@tavrimo-help 1\n@title Pictures\n@picture dialog\n") + QString::fromLatin1(png.toBase64())
        + QStringLiteral("\n@end\n@topic effects\n@title Effects\n"
                         "<p>The dialog:</p><p><img src=\"picture:dialog\"></p>\n"));
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    HelpWindow window(parsed.file);
    window.Open(kHelpContents, {});
    const Controls c = Find(window);
    c.topic->setSource(QUrl(QStringLiteral("topic:effects")));

    QStringList images;
    // Walks every block and fragment of the page, so the check finds images wherever the markup
    // puts them.
    for (QTextBlock block = c.topic->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                images << fragment.fragment().charFormat().toImageFormat().name();
    QCOMPARE(images, QStringList{"picture:dialog"});
    // The document must serve the picture decoded from the file. Its 7×4 size and a blue pixel at
    // (3, 2) show it is that image.
    const QVariant drawn = c.topic->document()->resource(QTextDocument::ImageResource, QUrl(images.first()));
    QCOMPARE(drawn.value<QImage>().size(), QSize(7, 4));
    QCOMPARE(drawn.value<QImage>().pixelColor(3, 2), QColor(Qt::blue));
}

void HelpWindowTest::linksAndBackFollowTheReader()
{
    HelpWindow window(Fixture());
    window.Open(kHelpContents, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const Controls c = Find(window);
    // The contents page starts the history, so there is nothing to go back to yet.
    QVERIFY(!c.back->isEnabled());

    window.ShowTopic(QStringLiteral("colours"));
    QVERIFY(c.back->isEnabled());

    // The topic's one link, reached and followed with the keyboard.
    c.topic->setFocus();
    // Tab moves focus to the topic's only link, and Return follows it.
    QTest::keyClick(c.topic, Qt::Key_Tab);
    QTest::keyClick(c.topic, Qt::Key_Return);
    QCOMPARE(c.topic->source(), QUrl(QStringLiteral("topic:saving")));
    QVERIFY(c.topic->toPlainText().contains(QStringLiteral("Save into RTCW/Main.")));

    QTest::mouseClick(c.back, Qt::LeftButton);
    QCOMPARE(c.topic->source(), QUrl(QStringLiteral("topic:colours")));
    // The second Back returns to the contents page, and Back is disabled again once the history is
    // used up.
    QTest::mouseClick(c.back, Qt::LeftButton);
    QCOMPARE(c.topic->source(), ContentsUrl());
    QVERIFY(!c.back->isEnabled());
}

void HelpWindowTest::viewerStartUpOpensTheRequestedPage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("TAVRIMO.HLP")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The fixture is written as TAVRIMO.HLP into a fresh directory, so only this copy can be
    // found.
    file.write(kFixture.toUtf8());
    file.close();

    test::MessageBoxCatcher catcher;
    // The file name comes after "--", and the second argument lists the folders to search. The
    // first folder does not exist, so the file must be found in the second. With command 261 the
    // test expects the Index tab.
    auto index = OpenHelpViewer({"tavrimo-help", "--command", "261", "--", "TAVRIMO.HLP"},
                                {dir.filePath(QStringLiteral("nothing here")), dir.path()});
    QVERIFY(index);
    QCOMPARE(Find(*index).tabs->currentIndex(), 1);

    // With command 3 the test expects the Contents tab showing the contents page.
    auto contents = OpenHelpViewer({"tavrimo-help", "--command", "3", "--", "TAVRIMO.HLP"}, {dir.path()});
    QVERIFY(contents);
    QCOMPARE(Find(*contents).tabs->currentIndex(), 0);
    QCOMPARE(Find(*contents).topic->source(), ContentsUrl());
    // Neither start-up may put up a message box.
    QVERIFY(catcher.caught().isEmpty());
}

void HelpWindowTest::viewerStartUpReportsProblems_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expectedInMessage");
    // The folder is empty, so the named file cannot be found. The second row names no file at all.
    QTest::newRow("missing file") << QStringList{"tavrimo-help", "--command", "3", "--", "TAVRIMO.HLP"}
                                  << "Cannot find the help file TAVRIMO.HLP";
    QTest::newRow("no file named") << QStringList{"tavrimo-help"} << "help file";
}

void HelpWindowTest::viewerStartUpReportsProblems()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expectedInMessage);

    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    test::MessageBoxCatcher catcher;
    const auto window = OpenHelpViewer(arguments, {empty.path()});
    QVERIFY(!window);
    // A failed start-up shows exactly one Warning box, titled "Tavrimo Help", with only an OK
    // button.
    QCOMPARE(catcher.caught().size(), 1);
    const test::CaughtMessageBox& box = catcher.caught().first();
    QVERIFY2(box.text.contains(expectedInMessage), qPrintable(box.text));
    QCOMPARE(box.title, QStringLiteral("Tavrimo Help"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void HelpWindowTest::windowOpensWithinTheScreen_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    // With margins of 8, 32, 8 and 8, this screen leaves the area from (8, 32), 1264 wide and 984
    // high.
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("fits where it is") << QRect(100, 100, 760, 540) << screen << QRect(100, 100, 760, 540);
    // The window's bottom at 1140 passes the area's bottom at 1016, so it is centred: x = 8 +
    // (1264 − 760) / 2 = 260 and y = 32 + (984 − 540) / 2 = 254.
    QTest::newRow("below the bottom: centred") << QRect(100, 600, 760, 540) << screen << QRect(260, 254, 760, 540);
    QTest::newRow("taller than a doubled screen: cut to it")
        << QRect(0, 0, 1520, 1080) << QRect(0, 0, 640, 512) << QRect(8, 32, 624, 472);
    QTest::newRow("a second screen to the right")
        << QRect(0, 0, 760, 540) << QRect(1280, 0, 1024, 768) << QRect(1412, 126, 760, 540);
}

void HelpWindowTest::windowOpensWithinTheScreen()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    const QRect got = PlaceWithin(wanted, available, QMargins(8, 32, 8, 8));
    QCOMPARE(got, placed);
    // Whatever the row, the result must lie inside the available area less the margins.
    QVERIFY(available.marginsRemoved(QMargins(8, 32, 8, 8)).contains(got));
}

void HelpWindowTest::shownWindowIsOnItsScreen()
{
    HelpWindow window(Fixture());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The frame, including the window's decorations, must lie inside the area its screen leaves
    // free.
    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::HelpWindowTest)
#include "help_window_test.moc"
