// The player's guide as it ships: every topic reachable from the first one,
// every picture it shows held in the file, and every message the program can
// show (from the code's message table) found in the index by its first
// words and explained in the Messages topic.

#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QtTest>

#include "base/messages.h"
#include "base/qt_text.h"
#include "colour/game_name_check.h"
#include "help_viewer/help_file_loader.h"
#include "model/preview.h"
#include "script/save_refusal.h"

namespace tavrimo {
namespace {

constexpr auto kMessagesTopic = u"messages";

// The path is built in through TAVRIMO_HELP_FILE. qFatal ends the whole run, because every test
// needs the guide.
HelpFile ShippedGuide()
{
    const HelpLoadResult loaded = LoadHelpFile(QStringLiteral(TAVRIMO_HELP_FILE), {});
    if (!loaded.ok())
        qFatal("The help file does not load: %s", qPrintable(loaded.problem));
    return loaded.file;
}

// Rendering the HTML and simplifying its whitespace lets patterns match across tags and line
// breaks.
QString PlainText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// A message's first words, each "…" standing for what the program fills in
// (a frame's number, a file's name) and shown in the guide by an example.
QRegularExpression FirstWordsPattern(const QString& firstWords)
{
    QStringList pieces;
    // Splits on U+2026 and escapes each piece. The pieces are joined by a lazy gap of 1 to 40
    // characters with optional spaces around it, so "A … B" matches "A", then the example text,
    // then "B", in any case.
    for (const QString& piece : firstWords.split(QChar(0x2026)))
        pieces << QRegularExpression::escape(piece.simplified());
    return QRegularExpression(pieces.join(QStringLiteral("\\s*.{1,40}?\\s*")),
                              QRegularExpression::CaseInsensitiveOption);
}

QStringList Links(const QString& body)
{
    // Collects the ids of every topic: link in the order they appear, repeats included.
    static const QRegularExpression link(QStringLiteral("href=\"topic:([^\"]*)\""));
    QStringList ids;
    for (auto match = link.globalMatch(body); match.hasNext();)
        ids << match.next().captured(1);
    return ids;
}

}  // namespace

// Loaded once when the test object is built, then shared read-only by every slot.
class GuideTest : public QObject {
    Q_OBJECT

    HelpFile guide_ = ShippedGuide();

private slots:
    void everyTopicIsReachableFromTheFirst();
    void everyPictureShownIsInTheFile();
    void everyMessageIsIndexedAndExplained_data();
    void everyMessageIsIndexedAndExplained();
    void everyStatusBarHintIsExplained_data();
    void everyStatusBarHintIsExplained();
    void playersWordsAreInTheIndex_data();
    void playersWordsAreInTheIndex();
};

void GuideTest::everyTopicIsReachableFromTheFirst()
{
    QVERIFY(!guide_.topics.isEmpty());
    // A breadth-first walk from the first topic. An id is queued only after topic() has found it,
    // so the lookup on the next line never returns null.
    QSet<QString> reached{guide_.topics.first().id};
    QStringList toRead{guide_.topics.first().id};
    while (!toRead.isEmpty()) {
        const HelpTopic* topic = guide_.topic(toRead.takeFirst());
        for (const QString& id : Links(topic->body)) {
            QVERIFY2(guide_.topic(id), qPrintable(topic->id + " links to a topic the file lacks: " + id));
            if (!reached.contains(id)) {
                reached.insert(id);
                toRead << id;
            }
        }
    }
    // Any topic the walk missed fails, named together with the first topic.
    for (const HelpTopic& topic : guide_.topics)
        QVERIFY2(reached.contains(topic.id),
                 qPrintable(topic.id + " cannot be reached from " + guide_.topics.first().id));
}

void GuideTest::everyPictureShownIsInTheFile()
{
    static const QRegularExpression shown(QStringLiteral("src=\"picture:([^\"]*)\""));
    int pictures = 0;
    for (const HelpTopic& topic : guide_.topics)
        for (auto match = shown.globalMatch(topic.body); match.hasNext(); ++pictures) {
            const QString name = match.next().captured(1);
            QVERIFY2(guide_.pictures.contains(name), qPrintable(topic.id + " shows " + name));
        }
    QVERIFY(pictures >= 2);  // the main window and the effects dialog at least
}

void GuideTest::everyMessageIsIndexedAndExplained_data()
{
    QTest::addColumn<QString>("firstWords");
    QTest::addColumn<bool>("indexed");  // a part of another message is explained only
    // One row per entry in the message table, named by its first 70 characters. Entries with the
    // Part role are only looked for in the topic's text, not in its keywords.
    for (const PlayerMessage& message : PlayerMessages())
        QTest::newRow(QString::fromUtf8(message.text).simplified().left(70).toUtf8().constData())
            << MessageFirstWords(message) << (message.role != MessageRole::Part);
}

void GuideTest::everyMessageIsIndexedAndExplained()
{
    QFETCH(QString, firstWords);
    QFETCH(bool, indexed);
    const HelpTopic* topic = guide_.topic(kMessagesTopic);
    QVERIFY(topic);
    const QRegularExpression pattern = FirstWordsPattern(firstWords);
    // Both checks use the same pattern: first against the topic's plain text, then, for indexed
    // messages, against each keyword.
    QVERIFY2(PlainText(topic->body).contains(pattern), qPrintable("the Messages topic does not explain " + firstWords));
    if (!indexed)
        return;
    const bool found = std::any_of(topic->keywords.cbegin(), topic->keywords.cend(),
                                   [&](const QString& keyword) { return keyword.contains(pattern); });
    QVERIFY2(found, qPrintable("no keyword of the Messages topic holds " + firstWords));
}

// The game's hints, which the core words: found by the help's text search in
// the Messages topic, which leads to their explanations.
void GuideTest::everyStatusBarHintIsExplained_data()
{
    QTest::addColumn<QString>("hint");
    // Walks the enum by its int values from Crashes to GameColours, so only hints placed between
    // those two are covered.
    for (int hint = int(GameNameHint::Crashes); hint <= int(GameNameHint::GameColours); ++hint)
        QTest::newRow(qPrintable(QString::number(hint))) << ToQString(HintSentence(GameNameHint(hint)));
    // The notes are built from sample arguments, so the ellipsis patterns must match whatever
    // those arguments produce.
    QTest::newRow("never sent") << ToQString(GameSkipNote("0"));
    QTest::newRow("read otherwise") << ToQString(GameDelayNote("7.5"));
    QTest::newRow("number too large") << ToQString(GameDelayNote("99999999999"));
    QTest::newRow("script too long") << ToQString(ScriptSizeNote(20000, GameProfile::Original));
    QTest::newRow("script too long, open-source") << ToQString(ScriptSizeNote(200000, GameProfile::OpenSource));
}

void GuideTest::everyStatusBarHintIsExplained()
{
    QFETCH(QString, hint);
    QVERIFY(!hint.isEmpty());
    // The hint is wrapped as a Whole message with an empty Msg, so its first words come out the
    // same way as for table messages.
    const QString firstWords = MessageFirstWords({Msg{}, MessageRole::Whole, hint.toUtf8().constData()});
    QVERIFY2(PlainText(guide_.topic(kMessagesTopic)->body).contains(FirstWordsPattern(firstWords)),
             qPrintable("the Messages topic does not mention " + firstWords));
}

void GuideTest::playersWordsAreInTheIndex_data()
{
    QTest::addColumn<QString>("keyword");
    // bodyMentions only has to appear in the text of some topic that lists the keyword.
    QTest::addColumn<QString>("bodyMentions");  // in one of the keyword's topics
    QTest::newRow("US spelling") << "color"
                                 << "^1";
    QTest::newRow("hotkey") << "hotkey"
                            << "F3";
    QTest::newRow("keybind") << "keybind"
                             << "bind F3";
    QTest::newRow("quit") << "quit"
                          << "Exit";
    QTest::newRow("fps") << "fps"
                         << "com_maxfps";
    QTest::newRow("too long") << "too long"
                              << "35";
    QTest::newRow("colour keys") << "Ctrl+1"
                                 << "Ctrl+9";
    QTest::newRow("space picks") << "Space"
                                 << "caret";
    QTest::newRow("command line") << "command line"
                                  << "--help";
    QTest::newRow("reads the key back") << "activation key"
                                        << "binds F4";
}

void GuideTest::playersWordsAreInTheIndex()
{
    QFETCH(QString, keyword);
    QFETCH(QString, bodyMentions);
    QStringList topics;
    QString text;
    // Joins the plain text of every topic with a keyword equal to this one, ignoring case. A
    // keyword that only contains it does not count.
    for (const HelpTopic& topic : guide_.topics)
        if (std::any_of(topic.keywords.cbegin(), topic.keywords.cend(),
                        [&](const QString& k) { return k.compare(keyword, Qt::CaseInsensitive) == 0; }))
            text += PlainText(topic.body) + u'\n';
    QVERIFY2(!text.isEmpty(), qPrintable("no index entry " + keyword));
    QVERIFY2(text.contains(bodyMentions), qPrintable(keyword + " topics do not mention " + bodyMentions));
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::GuideTest)
#include "guide_test.moc"
