// The help file format, its keyword index and pages, finding the file, the
// viewer's command line, and the help file that ships with the program.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "help_protocol/viewer_arguments.h"
#include "help_test_files.h"
#include "help_viewer/help_file.h"
#include "help_viewer/help_file_loader.h"
#include "help_viewer/help_index.h"
#include "help_viewer/help_pages.h"

namespace tavrimo {
namespace {

using test::PictureBlock;
using test::Png;
using test::WriteFile;

// Exercises the parser's edge cases in one file: an "@#" comment line, a keyword list with stray
// blanks, an empty entry and a repeat, an "@@" line, a title given after keywords, and keywords
// named again after the body. parsesTopicsInOrder spells out what each becomes.
const QString kSmallFile = QStringLiteral("@tavrimo-help 1\n"
                                          "@# a comment\n"
                                          "@title Test Help\n"
                                          "\n"
                                          "@topic first\n"
                                          "@title First topic\n"
                                          "@keywords alpha; Beta ;; alpha\n"
                                          "<p>One</p>\n"
                                          "@@mention\n"
                                          "\n"
                                          "@topic second_2\n"
                                          "@keywords beta\n"
                                          "@title Second & last\n"
                                          "<p>Two</p>\n"
                                          "@keywords gamma\n");

// Keeps the index entries' spellings in index order, so a whole index can be compared against one
// QStringList.
QStringList Texts(const QList<HelpKeyword>& keywords)
{
    QStringList texts;
    for (const HelpKeyword& k : keywords)
        texts << k.text;
    return texts;
}

}  // namespace

class HelpFileTest : public QObject {
    Q_OBJECT

private slots:
    void parsesTopicsInOrder();
    void acceptsCrLfAndByteOrderMark();
    void rejectsMalformedFiles_data();
    void rejectsMalformedFiles();
    void picturesTravelInsideTheFile();

    void indexMergesKeywordsAndSorts();

    void pageUrlsSurviveOddText_data();
    void pageUrlsSurviveOddText();
    void pagesEscapeTitlesAndNameUnknownTopics();
    void pagesIgnoreForeignUrls();

    void searchDirectoriesAreBesideThenShare();
    void loaderLooksInEachFolderInTurn();
    void loaderReportsProblems_data();
    void loaderReportsProblems();

    void viewerArgumentsRoundTrip_data();
    void viewerArgumentsRoundTrip();
    void viewerArgumentsRejectNonsense_data();
    void viewerArgumentsRejectNonsense();
    void viewerArgumentsTakeHexadecimalCommands();
    void viewerArgumentsAskingForHelpGiveTheUsage();

    void shippedHelpFileParsesAndLinksResolve();
    void shippedHelpFileCoversThePlayersQuestions_data();
    void shippedHelpFileCoversThePlayersQuestions();
};

void HelpFileTest::parsesTopicsInOrder()
{
    const HelpParseResult parsed = ParseHelpFile(kSmallFile);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.file.title, QStringLiteral("Test Help"));
    QCOMPARE(parsed.file.topics.size(), 2);

    const HelpTopic& first = parsed.file.topics[0];
    QCOMPARE(first.id, QStringLiteral("first"));
    QCOMPARE(first.title, QStringLiteral("First topic"));
    // "alpha; Beta ;; alpha" yields two keywords: entries are trimmed, the empty one between ";;"
    // is dropped, and the second "alpha" is dropped as a repeat.
    QCOMPARE(first.keywords, (QStringList{"alpha", "Beta"}));
    // "@@mention" becomes "@mention" in the body, and the blank line before the next "@topic" is
    // not kept.
    QCOMPARE(first.body, QStringLiteral("<p>One</p>\n@mention"));

    const HelpTopic& second = parsed.file.topics[1];
    QCOMPARE(second.id, QStringLiteral("second_2"));
    QCOMPARE(second.title, QStringLiteral("Second & last"));
    // The "@keywords gamma" that follows the body still adds to the second topic's keywords.
    QCOMPARE(second.keywords, (QStringList{"beta", "gamma"}));
    QCOMPARE(second.body, QStringLiteral("<p>Two</p>"));

    // topic() returns a pointer to the stored topic itself, so it compares equal to &second; an
    // unknown id gives nullptr.
    QCOMPARE(parsed.file.topic(u"second_2"), &second);
    QCOMPARE(parsed.file.topic(u"missing"), nullptr);
}

void HelpFileTest::acceptsCrLfAndByteOrderMark()
{
    QString text = kSmallFile;
    text.replace(u'\n', QStringLiteral("\r\n"));
    text.prepend(QChar(0xFEFF));
    // The results must equal those of the LF text, so each "\r" and the byte order mark must not
    // end up in titles, keywords or bodies.
    const HelpParseResult parsed = ParseHelpFile(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.file.title, QStringLiteral("Test Help"));
    QCOMPARE(parsed.file.topics[0].keywords, (QStringList{"alpha", "Beta"}));
    QCOMPARE(parsed.file.topics[0].body, QStringLiteral("<p>One</p>\n@mention"));
}

void HelpFileTest::rejectsMalformedFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");

    const QString head = QStringLiteral("@tavrimo-help 1\n@title T\n");
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("no format line") << QStringLiteral("@title T\n@topic a\n@title A\n") << 1;
    QTest::newRow("other version") << QStringLiteral("@tavrimo-help 2\n@title T\n@topic a\n@title A\n") << 1;
    QTest::newRow("no topics") << head << 1;
    QTest::newRow("no file title") << QStringLiteral("@tavrimo-help 1\n@topic a\n@title A\n") << 1;
    QTest::newRow("unknown directive") << head + "@topic a\n@title A\n@tilte B\n" << 5;
    QTest::newRow("bad id") << head + "@topic a b\n@title A\n" << 3;
    QTest::newRow("empty id") << head + "@topic\n@title A\n" << 3;
    QTest::newRow("duplicate id") << head + "@topic a\n@title A\n@topic a\n@title B\n" << 5;
    QTest::newRow("topic without title, not last") << head + "@topic a\nbody\n@topic b\n@title B\n" << 3;
    QTest::newRow("last topic without title") << head + "@topic a\n@title A\n@topic b\nbody\n" << 5;
    QTest::newRow("second topic title") << head + "@topic a\n@title A\n@title B\n" << 5;
    QTest::newRow("second file title") << head + "@title U\n@topic a\n@title A\n" << 3;
    QTest::newRow("empty title") << head + "@topic a\n@title   \n" << 4;
    QTest::newRow("text before first topic") << head + "stray\n@topic a\n@title A\n" << 3;
    QTest::newRow("keywords before first topic") << head + "@keywords k\n@topic a\n@title A\n" << 3;

    const QString topic = QStringLiteral("@topic a\n@title A\n");
    const QString png = QString::fromLatin1(Png().toBase64());
    QTest::newRow("picture without @end") << head + topic + "@picture p\n" + png + "\n" << 5;
    QTest::newRow("directive inside a picture") << head + "@picture p\n" + png + "\n" + topic + "@end\n" << 3;
    QTest::newRow("picture not Base64") << head + "@picture p\nnot base64!\n@end\n" + topic << 3;
    QTest::newRow("empty picture") << head + "@picture p\n@end\n" + topic << 3;
    QTest::newRow("picture not a PNG file")
        << head + "@picture p\n" + QString::fromLatin1(QByteArray("GIF89a....").toBase64()) + "\n@end\n" + topic << 3;
    QTest::newRow("bad picture name") << head + "@picture a b\n" + png + "\n@end\n" + topic << 3;
    QTest::newRow("picture name twice") << head + PictureBlock("p", Png()) + PictureBlock("p", Png()) + topic
                                        << 5 + int((png.size() + 75) / 76);
    QTest::newRow("shows a picture the file lacks") << head + topic + "<img src=\"picture:q\">\n" << 1;
}

void HelpFileTest::rejectsMalformedFiles()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    const HelpParseResult parsed = ParseHelpFile(text);
    QVERIFY(!parsed.ok());
    QCOMPARE(parsed.errorLine, line);
}

void HelpFileTest::picturesTravelInsideTheFile()
{
    const QByteArray wide = Png(5);
    const QString text = QStringLiteral("@tavrimo-help 1\n@title T\n") + PictureBlock("before", Png())
        + QStringLiteral("@topic a\n@title A\n<p>One</p>\n") + PictureBlock("inside_1", wide)
        + QStringLiteral("<p><img src=\"picture:inside_1\"></p>\n");
    // Pictures may stand before the first topic or inside a topic's text, and both end up in the
    // file's picture map under their names.
    const HelpParseResult parsed = ParseHelpFile(text);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.file.pictures.keys(), (QStringList{"before", "inside_1"}));
    QCOMPARE(parsed.file.pictures.value("inside_1"), wide);
    // A picture inside a topic's text is not part of its body.
    QCOMPARE(parsed.file.topics[0].body, QStringLiteral("<p>One</p>\n<p><img src=\"picture:inside_1\"></p>"));

    // PictureFor answers only "picture:" URLs with a known name. A missing name, or a "topic:" URL
    // that names an existing picture, gives nullopt.
    const HelpPages pages(parsed.file);
    QCOMPARE(pages.PictureFor(QUrl(QStringLiteral("picture:inside_1"))), std::optional<QByteArray>(wide));
    QCOMPARE(pages.PictureFor(QUrl(QStringLiteral("picture:missing"))), std::nullopt);
    QCOMPARE(pages.PictureFor(QUrl(QStringLiteral("topic:inside_1"))), std::nullopt);
}

void HelpFileTest::indexMergesKeywordsAndSorts()
{
    const HelpParseResult parsed = ParseHelpFile(kSmallFile);
    QVERIFY(parsed.ok());
    // Keywords merge without regard to letter case. Each entry lists its topics in file order, so
    // "Beta" and "beta" lead to "first" and then "second_2".
    const QList<HelpKeyword> index = BuildKeywordIndex(parsed.file);
    // "Beta" and "beta" are one entry, spelt as first seen, leading to both topics.
    QCOMPARE(Texts(index), (QStringList{"alpha", "Beta", "gamma"}));
    QCOMPARE(index[0].topicIds, QStringList{"first"});
    QCOMPARE(index[1].topicIds, (QStringList{"first", "second_2"}));
    QCOMPARE(index[2].topicIds, QStringList{"second_2"});
}

void HelpFileTest::pageUrlsSurviveOddText_data()
{
    // Each keyword holds characters with a meaning in URLs (blank, percent, slash, question mark,
    // hash) or in HTML (quotes), or a caret.
    QTest::addColumn<QString>("keyword");
    QTest::newRow("blank inside") << QStringLiteral("activation key");
    QTest::newRow("percent") << QStringLiteral("100% frames");
    QTest::newRow("slash and question") << QStringLiteral("Save/Save As?");
    QTest::newRow("hash") << QStringLiteral("#1 tip");
    QTest::newRow("caret") << QStringLiteral("^1 to ^9");
    QTest::newRow("quotes and period") << QStringLiteral("\"Could not read file.\"");
}

void HelpFileTest::pageUrlsSurviveOddText()
{
    QFETCH(QString, keyword);
    HelpFile file;
    file.title = QStringLiteral("T");
    // Both topics carry the same keyword, so the page for it must name both topics.
    file.topics.append({QStringLiteral("a"), QStringLiteral("Topic A"), {keyword}, QStringLiteral("<p>body</p>")});
    file.topics.append({QStringLiteral("b"), QStringLiteral("Topic B"), {keyword}, QStringLiteral("<p>body</p>")});
    const HelpPages pages(file);

    // Through the text form a link in a page would carry.
    const QUrl url(KeywordUrl(keyword).toString(QUrl::FullyEncoded));
    const std::optional<QString> page = pages.PageFor(url);
    QVERIFY(page);
    // The keyword is looked for HTML-escaped, so the quotes in the last row must appear as
    // entities in the page.
    QVERIFY2(page->contains(keyword.toHtmlEscaped()), qPrintable(*page));
    QVERIFY(page->contains(QStringLiteral("Topic A")));
    QVERIFY(page->contains(QStringLiteral("Topic B")));
}

void HelpFileTest::pagesEscapeTitlesAndNameUnknownTopics()
{
    const HelpParseResult parsed = ParseHelpFile(kSmallFile);
    QVERIFY(parsed.ok());
    const HelpPages pages(parsed.file);

    // In the contents page, "Second & last" appears escaped as "Second &amp; last", after "First
    // topic" as in the file, and with a "topic:second_2" link.
    const std::optional<QString> contents = pages.PageFor(ContentsUrl());
    QVERIFY(contents);
    QVERIFY(contents->contains(QStringLiteral("Second &amp; last")));
    QVERIFY(contents->indexOf(QStringLiteral("First topic")) < contents->indexOf(QStringLiteral("Second &amp;")));
    QVERIFY(contents->contains(QStringLiteral("href=\"topic:second_2\"")));

    const std::optional<QString> topic = pages.PageFor(TopicUrl(QStringLiteral("first")));
    QVERIFY(topic);
    QVERIFY(topic->contains(QStringLiteral("<title>First topic</title>")));
    QVERIFY(topic->contains(QStringLiteral("<p>One</p>")));

    // An unknown topic still gets a page naming the id, escaped, so "<nope>" shows as text and not
    // as a tag.
    const std::optional<QString> missing = pages.PageFor(TopicUrl(QStringLiteral("<nope>")));
    QVERIFY(missing);
    QVERIFY(missing->contains(QStringLiteral("&lt;nope&gt;")));
}

void HelpFileTest::pagesIgnoreForeignUrls()
{
    const HelpParseResult parsed = ParseHelpFile(kSmallFile);
    const HelpPages pages(parsed.file);
    // Only the viewer's own URLs get pages. A web address, a local file URL and a bare name
    // without a scheme all give nullopt.
    QVERIFY(!pages.PageFor(QUrl(QStringLiteral("https://example.com/topic"))));
    QVERIFY(!pages.PageFor(QUrl(QStringLiteral("file:///tmp/first"))));
    QVERIFY(!pages.PageFor(QUrl(QStringLiteral("first"))));
}

void HelpFileTest::searchDirectoriesAreBesideThenShare()
{
    // The folder beside the program comes first, then share/tavrimo under its parent:
    // "/opt/tavrimo/bin" gives "/opt/tavrimo/share/tavrimo".
    QCOMPARE(HelpSearchDirectories(QStringLiteral("/opt/tavrimo/bin")),
             (QStringList{"/opt/tavrimo/bin", "/opt/tavrimo/share/tavrimo"}));
}

void HelpFileTest::loaderLooksInEachFolderInTurn()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString beside = root.filePath(QStringLiteral("bin"));
    const QString share = root.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(beside));
    QVERIFY(QDir().mkpath(share));
    const QByteArray head = "@tavrimo-help 1\n@title ";
    WriteFile(share + "/TAVRIMO.HLP", head + "Shared\n@topic a\n@title A\n");

    // At first only the share folder holds the file, so it is found there. The copy written beside
    // it next then wins, which shows that the folders are tried in order.
    HelpLoadResult loaded = LoadHelpFile(QStringLiteral("TAVRIMO.HLP"), {beside, share});
    QVERIFY2(loaded.ok(), qPrintable(loaded.problem));
    QCOMPARE(loaded.file.title, QStringLiteral("Shared"));

    WriteFile(beside + "/TAVRIMO.HLP", head + "Beside\n@topic a\n@title A\n");
    loaded = LoadHelpFile(QStringLiteral("TAVRIMO.HLP"), {beside, share});
    QCOMPARE(loaded.file.title, QStringLiteral("Beside"));

    // An absolute name is not looked for elsewhere.
    loaded = LoadHelpFile(share + "/TAVRIMO.HLP", {beside});
    QCOMPARE(loaded.file.title, QStringLiteral("Shared"));
}

void HelpFileTest::loaderReportsProblems_data()
{
    // Each row names the file to ask for, the bytes written as TAVRIMO.HLP in a fresh folder
    // (nothing when empty), and the pieces the problem text must hold.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");  // written beside unless empty
    QTest::addColumn<QStringList>("expectedInProblem");

    QTest::newRow("missing") << "TAVRIMO.HLP" << QByteArray() << QStringList{"Cannot find", "TAVRIMO.HLP", "Looked in"};
    // Asking for "tavrimo.hlp" while only "TAVRIMO.HLP" exists shows that the name is matched with
    // its letter case.
    QTest::newRow("case matters") << "tavrimo.hlp" << QByteArray("@tavrimo-help 1\n@title T\n@topic a\n@title A\n")
                                  << QStringList{"Cannot find", "tavrimo.hlp"};
    // The lone byte 0xE9 is not valid UTF-8, so the problem names the encoding.
    QTest::newRow("not utf-8") << "TAVRIMO.HLP" << QByteArray("@tavrimo-help 1\n@title Caf\xe9\n")
                               << QStringList{"not UTF-8"};
    QTest::newRow("damaged") << "TAVRIMO.HLP" << QByteArray("@tavrimo-help 1\n@title T\n@topic a\n@title A\n@oops\n")
                             << QStringList{"damaged", "line 5", "@oops"};
    // The length 3 is needed because a QByteArray built from a char pointer alone stops at the
    // first zero byte.
    QTest::newRow("not a help file") << "TAVRIMO.HLP" << QByteArray("\x00\x01\x02", 3) << QStringList{"line 1"};
}

void HelpFileTest::loaderReportsProblems()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expectedInProblem);
#ifdef Q_OS_WIN
    if (QByteArray(QTest::currentDataTag()) == "case matters")
        QSKIP("Windows file names are the same in any letter case: tavrimo.hlp is TAVRIMO.HLP there.");
#endif

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty content writes nothing, which gives the "missing" row its absent file.
    if (!content.isEmpty())
        WriteFile(dir.filePath(QStringLiteral("TAVRIMO.HLP")), content);

    const HelpLoadResult loaded = LoadHelpFile(fileName, {dir.path()});
    QVERIFY(!loaded.ok());
    for (const QString& part : expectedInProblem)
        QVERIFY2(loaded.problem.contains(part), qPrintable(loaded.problem));
}

void HelpFileTest::viewerArgumentsRoundTrip_data()
{
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<QString>("keyword");

    QTest::newRow("contents") << "TAVRIMO.HLP" << 3u << QString();
    // An empty keyword must come back empty, not be dropped or replaced.
    QTest::newRow("index, empty keyword") << "TAVRIMO.HLP" << 0x105u << QString();
    QTest::newRow("index with keyword") << "TAVRIMO.HLP" << 0x105u << "activation key";
    // A file named "--command" and a keyword "-x" look like options, so the round trip holds only
    // if the built arguments keep them from being read as options.
    QTest::newRow("name like an option") << "--command" << 0x105u << "-x";
    QTest::newRow("path with blanks") << "/opt/my games/TAVRIMO.HLP" << 3u << QString();
}

void HelpFileTest::viewerArgumentsRoundTrip()
{
    QFETCH(QString, helpFile);
    QFETCH(unsigned, command);
    QFETCH(QString, keyword);

    const ViewerRequest request{helpFile, command, keyword};
    // ViewerArguments builds the argument list for a request, and ParseViewerArguments reads it
    // back after a program name standing where argv[0] would.
    const ViewerArgumentsResult parsed = ParseViewerArguments(QStringList{"tavrimo-help"} + ViewerArguments(request));
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.request.helpFile, helpFile);
    QCOMPARE(parsed.request.command, command);
    QCOMPARE(parsed.request.keyword, keyword);
}

void HelpFileTest::viewerArgumentsRejectNonsense_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The parse must fail with no file, two files, a command that is not a number, or an option it
    // does not know.
    QTest::newRow("no file") << QStringList{"tavrimo-help"};
    QTest::newRow("two files") << QStringList{"tavrimo-help", "a", "b"};
    QTest::newRow("command not a number") << QStringList{"tavrimo-help", "--command", "three", "a"};
    QTest::newRow("unknown option") << QStringList{"tavrimo-help", "--colour", "a"};
}

void HelpFileTest::viewerArgumentsRejectNonsense()
{
    QFETCH(QStringList, arguments);
    QVERIFY(!ParseViewerArguments(arguments).ok());
}

void HelpFileTest::viewerArgumentsTakeHexadecimalCommands()
{
    // The command also takes a hexadecimal "0x" form. With no --command the request gets 3.
    const ViewerArgumentsResult parsed = ParseViewerArguments({"tavrimo-help", "--command", "0x105", "f"});
    QVERIFY(parsed.ok());
    QCOMPARE(parsed.request.command, 0x105u);
    QCOMPARE(ParseViewerArguments({"tavrimo-help", "f"}).request.command, 3u);
}

void HelpFileTest::viewerArgumentsAskingForHelpGiveTheUsage()
{
    // Without a file: the usage is printed, not a box saying "Name one help file."
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h"), QStringLiteral("--help-all")}) {
        const ViewerArgumentsResult parsed = ParseViewerArguments({"tavrimo-help", option});
        QVERIFY2(parsed.ok(), qPrintable(parsed.error));
        QVERIFY2(parsed.usage.contains("--command") && parsed.usage.contains("--keyword"), qPrintable(parsed.usage));
    }
    // usage stays empty on an ordinary parse, so it alone tells a caller whether the usage was
    // asked for.
    QVERIFY(ParseViewerArguments({"tavrimo-help", "f"}).usage.isEmpty());
}

void HelpFileTest::shippedHelpFileParsesAndLinksResolve()
{
    // The shipped file is loaded by the path given in TAVRIMO_HELP_FILE, with no folders to
    // search.
    const HelpLoadResult loaded = LoadHelpFile(QStringLiteral(TAVRIMO_HELP_FILE), {});
    QVERIFY2(loaded.ok(), qPrintable(loaded.problem));
    QCOMPARE(loaded.file.title, QStringLiteral("Tavrimo Help"));

    // The effects topic shows the dialog, a picture a viewer can draw.
    QVERIFY(
        loaded.file.topic(QStringLiteral("effects"))->body.contains(QStringLiteral("src=\"picture:effects-dialog\"")));
    // QImage::fromData gives a null image of width 0 for bytes it cannot decode as PNG, so this
    // also fails on an unreadable picture.
    QVERIFY(QImage::fromData(loaded.file.pictures.value(QStringLiteral("effects-dialog")), "PNG").width() >= 300);
    // Each picture is one a viewer can draw.
    for (auto picture = loaded.file.pictures.cbegin(); picture != loaded.file.pictures.cend(); ++picture)
        QVERIFY2(!QImage::fromData(picture.value(), "PNG").isNull(), qPrintable(picture.key()));

    // Captures each href value in a topic's body. Each one must be a "topic:" link, and mid(6)
    // drops those six characters to leave the id, which must name a topic in the file.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    for (const HelpTopic& topic : loaded.file.topics) {
        // Each topic needs at least one keyword, so it can be reached from the index.
        QVERIFY2(!topic.keywords.isEmpty(), qPrintable(topic.id + " has no keywords"));
        for (auto match = link.globalMatch(topic.body); match.hasNext();) {
            const QString href = match.next().captured(1);
            QVERIFY2(href.startsWith(QStringLiteral("topic:")), qPrintable(topic.id + ": " + href));
            QVERIFY2(loaded.file.topic(href.mid(6)), qPrintable(topic.id + " links to " + href));
        }
    }
}

void HelpFileTest::shippedHelpFileCoversThePlayersQuestions_data()
{
    QTest::addColumn<QString>("keyword");
    // Each row names an index entry and phrases that the combined text of its topics must hold.
    QTest::addColumn<QStringList>("bodyMentions");  // in at least one of the keyword's topics

    QTest::newRow("colour buttons") << "colour buttons" << QStringList{"black"};
    QTest::newRow("colour order") << "colours" << QStringList{"Red",  "Green", "Yellow", "Blue",    "Light blue",
                                                              "Pink", "White", "Black",  "Dark red"};
    QTest::newRow("adding") << "Add button" << QStringList{"Enter"};
    QTest::newRow("picking") << "picking a frame" << QStringList{"second time", "double-click"};
    QTest::newRow("changing") << "Change button" << QStringList{"Change"};
    QTest::newRow("removing") << "Remove button" << QStringList{"Remove"};
    QTest::newRow("new") << "Ctrl+N" << QStringList{"without asking"};
    QTest::newRow("limit") << "100 frames" << QStringList{"100"};
    QTest::newRow("delay") << "delay" << QStringList{"10 milliseconds", "frame rate", "exactly as you typed"};
    QTest::newRow("preview") << "preview" << QStringList{"over and over", "every change"};
    QTest::newRow("saving") << "saving" << QStringList{"RTCW/Main", "wolfconfig_mp.cfg", "Save As", "toolbar"};
    QTest::newRow("script") << "script format" << QStringList{"set name ^1T^7avrimo", "wait 10"};
    QTest::newRow("config message") << "Could not update the WolfConfig_mp.cfg file"
                                    << QStringList{"Could not update the WolfConfig_mp.cfg file.", "read-only"};
    QTest::newRow("two saves at once") << "Another save of it was still going on"
                                       << QStringList{"Save again in a moment",
                                                      "Another program (the game, perhaps) kept rewriting it",
                                                      "It belongs to another user"};
    QTest::newRow("activation key") << "activation key"
                                    << QStringList{"F3", "bind F3 \"exec wave.cfg\"", "old key stays bound",
                                                   "an empty box", "Open reads the key back"};
    QTest::newRow("opening") << "Open" << QStringList{"Could not read file.", "100 frames", "// wait for it"};
    QTest::newRow("copying") << "Ctrl+C" << QStringList{"^1Red^7White", "/name ^1Red^7White", "toolbar"};
    QTest::newRow("names") << "35 characters" << QStringList{"35 characters", ";", "\"", "blanks at the start"};
    QTest::newRow("access letters") << "access letters" << QStringList{"Alt"};
    QTest::newRow("effects") << "Effects"
                             << QStringList{"Rainbow Cycle", "Wave",        "Typewriter", "Blink",        "Marquee",
                                            "holds 100",     "in one step", "black",      "35 characters"};
    QTest::newRow("undo") << "Undo" << QStringList{"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Undo Remove", "without asking"};
    QTest::newRow("paste") << "Paste Coded Name" << QStringList{"Ctrl+Shift+V", "^1Red^7White", "at the caret"};
    QTest::newRow("import") << "Import Name From Configuration" << QStringList{"seta name", "last line"};
    QTest::newRow("frame order") << "Duplicate" << QStringList{"Alt+Up", "Alt+Down", "Ctrl+D"};
    QTest::newRow("game pace") << "Game Pace" << QStringList{"com_maxfps", "85", "55 ms"};
    QTest::newRow("game colours") << "Game Colours" << QStringList{"cyan, magenta and red", "black"};
    QTest::newRow("game folders") << "game folder" << QStringList{"~/.wolf/main", "Steam", "GOG"};
}

void HelpFileTest::shippedHelpFileCoversThePlayersQuestions()
{
    QFETCH(QString, keyword);
    QFETCH(QStringList, bodyMentions);

    const HelpLoadResult loaded = LoadHelpFile(QStringLiteral(TAVRIMO_HELP_FILE), {});
    QVERIFY(loaded.ok());
    const HelpPages pages(loaded.file);
    // pages.keyword finds the index entry; a missing entry fails with the keyword in the message.
    const HelpKeyword* entry = pages.keyword(keyword);
    QVERIFY2(entry, qPrintable("no index entry " + keyword));

    QString text;
    for (const QString& id : entry->topicIds) {
        // The bodies are laid out as HTML and read back as plain text, so tags are gone and
        // entities are plain characters before the mentions are matched, as "bind F3 \"exec
        // wave.cfg\"" needs.
        QTextDocument document;
        document.setHtml(loaded.file.topic(id)->body);
        // Topics are joined with newlines, so a mention cannot be pieced together from the end of
        // one topic and the start of the next.
        text += document.toPlainText() + u'\n';
    }
    for (const QString& mention : bodyMentions)
        QVERIFY2(text.contains(mention), qPrintable(keyword + " topics do not mention " + mention));
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::HelpFileTest)
#include "help_file_test.moc"
