// The help viewer on hostile input: what is not a plain file, files too
// large, topics that nest or hold too much, pictures too large to show, and
// pages that point at local files. Each is refused with a message, or shown
// without reading anything but the help file. The test's own timeout guards
// the inputs that used to hang.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFragment>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "help_protocol/help_commands.h"
#include "help_test_files.h"
#include "help_viewer/help_file.h"
#include "help_viewer/help_file_loader.h"
#include "help_viewer/help_limits.h"
#include "help_viewer/help_window.h"
#include "help_viewer/open_help_viewer.h"
#include "message_box_catcher.h"

namespace tavrimo {
namespace {

using test::PictureBlock;
using test::PictureBlockLines;
using test::Png;
using test::WriteFile;

const QString kHead = QStringLiteral("@tavrimo-help 1\n@title T\n");
const QString kTopicHead = QStringLiteral("@topic a\n@title A\n");
constexpr int kFirstBodyLine = 5;  // after kHead and kTopicHead

QString Repeat(const QString& text, int times) { return text.repeated(times); }

// Ends the body with a newline when it lacks one, so the picture block starts on a line of its
// own. Then adds a 1 × 1 picture named "dot", so "picture:dot" in a body names a picture the file
// holds.
QString TopicFile(const QString& body)
{
    return kHead + kTopicHead + body + (body.endsWith(u'\n') ? "" : "\n")
        + PictureBlock(QStringLiteral("dot"), Png(1, 1));
}

// The process's peak memory from now on, where Linux lets it be reset.
class PeakMemory {
public:
    // A start is recorded only when the reset write succeeds. Elsewhere start_ stays -1 and
    // GrowthMiB gives -1, which stays under any positive bound.
    PeakMemory()
    {
#ifdef Q_OS_LINUX
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly) && reset.write("5") == 1) {
            reset.close();
            start_ = PeakKiB();
        }
#endif
    }
    // In MiB; -1 where it cannot be known.
    qint64 GrowthMiB() const { return start_ < 0 ? -1 : (PeakKiB() - start_) / 1024; }

private:
    // Reads the VmHWM line, for example "VmHWM:    12345 kB": mid(6) drops the label, trimmed()
    // drops the blanks, and the first field, "12345", is the peak in KiB. Gives -1 when the file
    // or the line is missing.
    static qint64 PeakKiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return -1;
    }

    qint64 start_ = -1;
};

// Refusing a file costs no more than reading a help file of the largest size.
constexpr qint64 kRefusalMemoryMiB = 64;

// do/while(false) makes the macro a single statement that fits after an if without braces.
// QVERIFY2 returns from the enclosing test function on failure.
#define VERIFY_MEMORY_BOUNDED(peak)                                                                                    \
    do {                                                                                                               \
        const qint64 grown = (peak).GrowthMiB();                                                                       \
        QVERIFY2(grown < kRefusalMemoryMiB, qPrintable(QStringLiteral("grew by %1 MiB").arg(grown)));                  \
    } while (false)

QStringList ImagesShown(QTextBrowser* browser)
{
    QStringList names;
    // Walks the document's blocks, and each block's fragments, in order. An image format's name is
    // the src it was given.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                names << fragment.fragment().charFormat().toImageFormat().name();
    return names;
}

// The document may hold an image resource as a QImage, a QPixmap or raw bytes, so each form is
// turned into a size; any other type gives an invalid QSize.
QSize ResourceSize(const QVariant& resource)
{
    if (resource.userType() == QMetaType::QImage)
        return resource.value<QImage>().size();
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().size();
    if (resource.userType() == QMetaType::QByteArray)
        return QImage::fromData(resource.toByteArray()).size();
    return {};
}

}  // namespace

class HelpLimitsTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void refusesWhatIsNotAPlainFile_data();
    void refusesWhatIsNotAPlainFile();
    void refusesFilesLargerThanTheLimit_data();
    void refusesFilesLargerThanTheLimit();

    void limitsWhatATopicNestsAndHolds_data();
    void limitsWhatATopicNestsAndHolds();
    void limitsTheNumberOfTopics_data();
    void limitsTheNumberOfTopics();
    void limitsTheNumberOfKeywords_data();
    void limitsTheNumberOfKeywords();
    void limitsWhatThePicturesTakeWhenShown_data();
    void limitsWhatThePicturesTakeWhenShown();

    void showsTopicsAtTheLimits();
    void showsNoPictureFromOutsideTheFile_data();
    void showsNoPictureFromOutsideTheFile();
    void followsNoLinkOutsideTheFile_data();
    void followsNoLinkOutsideTheFile();

    void viewerStartUpRefusesWhatIsNotAFile_data();
    void viewerStartUpRefusesWhatIsNotAFile();

private:
    // One temporary folder serves the whole test object, so files made in one test function or
    // data row are still there in later ones.
    QTemporaryDir dir_;
};

void HelpLimitsTest::init()
{
    // Qt Test runs init before each test function and before each of its data rows. The attribute
    // makes dialogs Qt widgets rather than native ones.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QVERIFY(dir_.isValid());
}

void HelpLimitsTest::refusesWhatIsNotAPlainFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("a folder") << dir_.path();
#ifdef Q_OS_UNIX
    // Opening a pipe for reading waits for a writer that never comes.
    const QString pipe = dir_.filePath(QStringLiteral("pipe.hlp"));
    // mkfifo fails on a name that already exists, so the exists check lets the data function run
    // again in the same folder.
    QVERIFY(QFile::exists(pipe) || mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QTest::newRow("a pipe") << pipe;
#endif
#ifdef Q_OS_LINUX
    // A device that never ends.
    QTest::newRow("/dev/zero") << "/dev/zero";
    const QString link = dir_.filePath(QStringLiteral("zero.hlp"));
    // QFile::link likewise fails when the link already exists.
    QVERIFY(QFile::exists(link) || QFile::link(QStringLiteral("/dev/zero"), link));
    QTest::newRow("a link to /dev/zero") << link;
#endif
}

void HelpLimitsTest::refusesWhatIsNotAPlainFile()
{
    QFETCH(QString, path);
    // The peak is taken just before loading, so a loader that read from the endless device would
    // grow past the bound.
    const PeakMemory peak;
    const HelpLoadResult loaded = LoadHelpFile(path, {});
    QVERIFY(!loaded.ok());
    QVERIFY2(loaded.problem.contains(QStringLiteral("Cannot read the help file")), qPrintable(loaded.problem));
    QVERIFY2(loaded.problem.contains(QStringLiteral("It is not a file.")), qPrintable(loaded.problem));
    VERIFY_MEMORY_BOUNDED(peak);
}

void HelpLimitsTest::refusesFilesLargerThanTheLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("at the limit") << kHelpFileMaxBytes << true;
    QTest::newRow("one byte more") << kHelpFileMaxBytes + 1 << false;
    // qint64(4) << 30 is 4 294 967 296 bytes.
    QTest::newRow("4 GiB") << (qint64(4) << 30) << false;
}

// A valid help file padded with comment lines to `size` bytes (sparse past
// the limit, so the large one costs no disk).
void HelpLimitsTest::refusesFilesLargerThanTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, accepted);
    const QString path = dir_.filePath(QStringLiteral("large.hlp"));
    QByteArray text = (kHead + kTopicHead + QStringLiteral("<p>Large</p>\n")).toUtf8();
    const QByteArray comment = "@# padding\n";
    // At most one byte past the limit is ever written. resize then extends the file to size, which
    // changes nothing for the first two rows.
    const qint64 padded = std::min(size, kHelpFileMaxBytes + 1);
    // Whole comment lines are added while they fit, then newlines fill the rest exactly. "@#
    // padding\n" is 11 bytes, so at most 10 newlines are added, each a blank line the parser must
    // accept for the "at the limit" row to pass.
    while (text.size() + comment.size() <= padded)
        text += comment;
    text += QByteArray(padded - text.size(), '\n');
    WriteFile(path, text);
    QFile file(path);
    QVERIFY(file.resize(size));

    const PeakMemory peak;
    const HelpLoadResult loaded = LoadHelpFile(path, {});
    QCOMPARE(loaded.ok(), accepted);
    if (!accepted) {
        QVERIFY2(loaded.problem.contains(QStringLiteral("Cannot read the help file")), qPrintable(loaded.problem));
        QVERIFY2(loaded.problem.contains(QStringLiteral("larger than 2 MiB")), qPrintable(loaded.problem));
    }
    VERIFY_MEMORY_BOUNDED(peak);
}

void HelpLimitsTest::limitsWhatATopicNestsAndHolds_data()
{
    QTest::addColumn<QString>("body");
    // Each row gives a body, the line its refusal names (0 when the body is accepted), and the
    // message.
    QTest::addColumn<int>("line");  // of the refusal; 0 when accepted
    QTest::addColumn<QString>("message");

    const QString tables = QStringLiteral("Tables nest more than 4 deep.");
    const QString nesting = QStringLiteral("Elements nest more than 32 deep.");
    const QString elements = QStringLiteral("The topic \"a\" holds more than 2000 elements.");
    const QString table = QStringLiteral("<table><tr><td>");

    QTest::newRow("tables nested 4 deep") << Repeat(table, 4) + "x\n" << 0 << QString();
    QTest::newRow("tables nested 5 deep, one a line") << Repeat(table + "\n", 5) << kFirstBodyLine + 4 << tables;
    // All on one line, the refusal names the first body line.
    QTest::newRow("tables nested 20,000 deep") << Repeat(table, 20000) << kFirstBodyLine << tables;
    // A new row or cell closes the open one, so the depth stays at three and the 600 lines hold 1
    // + 600 × 3 = 1801 elements, under 2000.
    QTest::newRow("rows and cells left open close each other")
        << "<table>\n" + Repeat(QStringLiteral("<tr><td>x<td>y\n"), 600) << 0 << QString();
    QTest::newRow("cells of a row left open follow each other")
        << Repeat(QStringLiteral("<div><td>\n"), 100) << 0 << QString();
    QTest::newRow("a cell outside a table makes one")
        << "<td>\n" + Repeat(table + "\n", 4) << kFirstBodyLine + 4 << tables;

    QTest::newRow("elements nested 32 deep") << Repeat(QStringLiteral("<span>\n"), 32) << 0 << QString();
    QTest::newRow("elements nested 33 deep")
        << Repeat(QStringLiteral("<span>\n"), 33) << kFirstBodyLine + 32 << nesting;
    QTest::newRow("lists nested 50,000 deep") << Repeat(QStringLiteral("<ul><li>"), 50000) << kFirstBodyLine << nesting;
    QTest::newRow("spans nested 100,000 deep") << Repeat(QStringLiteral("<span>"), 100000) << kFirstBodyLine << nesting;
    QTest::newRow("paragraphs left open follow each other") << Repeat(QStringLiteral("<p>x\n"), 1000) << 0 << QString();
    QTest::newRow("list items left open follow each other")
        << "<ul>\n" + Repeat(QStringLiteral("<li>x\n"), 1000) << 0 << QString();
    QTest::newRow("a closing tag closes what it holds")
        << Repeat(QStringLiteral("<div><span><b>x</div>\n"), 600) << 0 << QString();
    // In "a < b > c", the "< b >" opens an element named b, so 40 lines nest past 32 and the 33rd
    // line is refused.
    QTest::newRow("every '<' opens an element")
        << Repeat(QStringLiteral("a < b > c\n"), 40) << kFirstBodyLine + 32 << nesting;
    QTest::newRow("an element without a name holds nothing")
        << Repeat(QStringLiteral("a <> b\n"), 40) << 0 << QString();
    // The 3000 table tags inside the comment count neither as tables nor as elements.
    QTest::newRow("a comment holds no elements") << "<!--\n" + Repeat(QStringLiteral("<table>"), 3000) + "\n-->\n"
                                                 << 0 << QString();
    QTest::newRow("a quoted value holds no elements")
        << Repeat(QStringLiteral("<span title=\"<span><span>\">\n"), 32) << 0 << QString();
    QTest::newRow("an element named with an entity may be a table")
        << Repeat(QStringLiteral("<t&#97;ble>\n"), 5) << kFirstBodyLine + 4 << tables;

    const QString picture = QStringLiteral("<img src=\"picture:dot\">\n");
    // Exactly 2000 elements are allowed.
    QTest::newRow("2,000 pictures") << Repeat(picture, 2000) << 0 << QString();
    QTest::newRow("100,000 pictures") << Repeat(QStringLiteral("<img src=\"p\">\n"), 100000) << kFirstBodyLine + 2000
                                      << elements;
    // The count runs on across a picture block inside the body. 1000 elements before it and 1001
    // after make 2001, and the block's lines push the last element's line number down.
    QTest::newRow("elements after a picture inside the topic")
        << Repeat(picture, 1000) + PictureBlock(QStringLiteral("more"), Png()) + Repeat(picture, 1001)
        << kFirstBodyLine + 1000 + PictureBlockLines(Png()) + 1000 << elements;
}

void HelpLimitsTest::limitsWhatATopicNestsAndHolds()
{
    QFETCH(QString, body);
    QFETCH(int, line);
    QFETCH(QString, message);

    const HelpParseResult parsed = ParseHelpFile(TopicFile(body));
    if (line == 0) {
        QVERIFY2(parsed.ok(), qPrintable(QStringLiteral("line %1: %2").arg(parsed.errorLine).arg(parsed.error)));
        return;
    }
    QVERIFY(!parsed.ok());
    QCOMPARE(parsed.error, message);
    QCOMPARE(parsed.errorLine, line);

    // Also as the player reads it.
    const QString path = dir_.filePath(QStringLiteral("TAVRIMO.HLP"));
    WriteFile(path, TopicFile(body).toUtf8());
    const HelpLoadResult loaded = LoadHelpFile(path, {});
    QVERIFY(!loaded.ok());
    QVERIFY2(loaded.problem.contains(QStringLiteral("is damaged (line %1):\n%2").arg(line).arg(message)),
             qPrintable(loaded.problem));
}

void HelpLimitsTest::limitsTheNumberOfTopics_data()
{
    QTest::addColumn<int>("topics");
    QTest::addColumn<int>("line");
    QTest::newRow("1,000 topics") << 1000 << 0;
    QTest::newRow("1,001 topics") << 1001 << 3 + 2 * 1000;
    QTest::newRow("100,000 topics") << 100000 << 3 + 2 * 1000;
}

void HelpLimitsTest::limitsTheNumberOfTopics()
{
    QFETCH(int, topics);
    QFETCH(int, line);
    QString text = kHead;
    for (int i = 0; i < topics; ++i)
        text += QStringLiteral("@topic t%1\n@title T%1\n").arg(i);
    const HelpParseResult parsed = ParseHelpFile(text);
    if (line == 0) {
        QVERIFY2(parsed.ok(), qPrintable(parsed.error));
        QCOMPARE(parsed.file.topics.size(), topics);
        return;
    }
    QCOMPARE(parsed.error, QStringLiteral("The help file holds more than 1000 topics."));
    QCOMPARE(parsed.errorLine, line);
}

void HelpLimitsTest::limitsTheNumberOfKeywords_data()
{
    QTest::addColumn<QStringList>("keywordLines");  // of one topic each
    QTest::addColumn<int>("line");

    const auto list = [](int from, int count) {
        QStringList keywords;
        for (int i = from; i < from + count; ++i)
            keywords << QStringLiteral("k%1").arg(i);
        return keywords.join(u';');
    };
    QTest::newRow("5,000 keywords") << QStringList{list(0, 2500), list(2500, 2500)} << 0;
    // A keyword named twice in a topic is one entry; in two topics, two.
    QTest::newRow("repeated in a topic") << QStringList{list(0, 5000) + u';' + list(0, 5000)} << 0;
    QTest::newRow("5,001 in two topics") << QStringList{list(0, 2500), list(0, 2501)} << 3 + 3 + 2;
    QTest::newRow("150,000 keywords") << QStringList{list(0, 150000)} << 3 + 2;
}

void HelpLimitsTest::limitsTheNumberOfKeywords()
{
    QFETCH(QStringList, keywordLines);
    QFETCH(int, line);
    QString text = kHead;
    for (int i = 0; i < keywordLines.size(); ++i)
        text += QStringLiteral("@topic t%1\n@title T%1\n@keywords ").arg(i) + keywordLines[i] + u'\n';
    const HelpParseResult parsed = ParseHelpFile(text);
    if (line == 0) {
        QVERIFY2(parsed.ok(), qPrintable(parsed.error));
        return;
    }
    QCOMPARE(parsed.error, QStringLiteral("The help file holds more than 5000 keywords."));
    QCOMPARE(parsed.errorLine, line);
}

void HelpLimitsTest::limitsWhatThePicturesTakeWhenShown_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("refusedAt");  // the picture refused; 0 when all are accepted

    // 2000 x 2000 pixels take 16 MB on screen even from a one-bit picture.
    const QByteArray mono = Png(2000, 2000, QImage::Format_Mono);
    QTest::newRow("two pictures within the limit") << mono << 2 << 0;
    QTest::newRow("a third past it") << mono << 3 << 3;
    // 16 bits a channel take 8 bytes a pixel.
    QTest::newRow("16-bit pictures count twice") << Png(1500, 1500, QImage::Format_RGBA64) << 2 << 2;
    // A single 5600 × 5600 picture needs 5600 × 5600 × 4 = 125 440 000 bytes, so the first of the
    // twelve is already refused.
    QTest::newRow("12 pictures of 5,600 x 5,600") << Png(5600, 5600, QImage::Format_Mono) << 12 << 1;
}

void HelpLimitsTest::limitsWhatThePicturesTakeWhenShown()
{
    QFETCH(QByteArray, png);
    QFETCH(int, count);
    QFETCH(int, refusedAt);

    QString text = kHead;
    for (int i = 0; i < count; ++i)
        text += PictureBlock(QStringLiteral("p%1").arg(i), png);
    // Only p0 is shown, yet the refusals count every picture in the file, so the limit covers
    // pictures that no topic shows.
    text += kTopicHead + QStringLiteral("<img src=\"picture:p0\">\n");
    const QString path = dir_.filePath(QStringLiteral("TAVRIMO.HLP"));
    WriteFile(path, text.toUtf8());

    const PeakMemory peak;
    const HelpLoadResult loaded = LoadHelpFile(path, {});
    if (refusedAt == 0) {
        QVERIFY2(loaded.ok(), qPrintable(loaded.problem));
        return;
    }
    QVERIFY(!loaded.ok());
    const int line = 3 + (refusedAt - 1) * PictureBlockLines(png);
    QVERIFY2(loaded.problem.contains(
                 QStringLiteral("damaged (line %1):\nThe pictures would take more than 32 MiB of memory when shown.")
                     .arg(line)),
             qPrintable(loaded.problem));
    VERIFY_MEMORY_BOUNDED(peak);
}

// Topics at every limit at once are laid out and drawn.
void HelpLimitsTest::showsTopicsAtTheLimits()
{
    // Combines four tables deep, sixteen list levels of ul and li (32 elements deep), and 999
    // items each holding a picture, which with the list itself make 1 + 999 × 2 = 1999 elements.
    const QString text = kHead + PictureBlock(QStringLiteral("dot"), Png(1, 1))
        + QStringLiteral("@topic tables\n@title Tables\n") + Repeat(QStringLiteral("<table border=\"1\"><tr><td>"), 4)
        + QStringLiteral("Innermost cell\n") + QStringLiteral("@topic nested\n@title Nested\n")
        + Repeat(QStringLiteral("<ul><li>"), 16) + QStringLiteral("Innermost item\n")
        + QStringLiteral("@topic many\n@title Many\n") + QStringLiteral("<ol>\n")
        + Repeat(QStringLiteral("<li><img src=\"picture:dot\"> Item\n"), 999) + QStringLiteral("</ol>Last item\n");
    const HelpParseResult parsed = ParseHelpFile(text);
    QVERIFY2(parsed.ok(), qPrintable(QStringLiteral("line %1: %2").arg(parsed.errorLine).arg(parsed.error)));

    HelpWindow window(parsed.file);
    window.Open(kHelpContents, {});
    window.show();
    // Waits until the window is on screen, so the grabs below lay out and paint each topic.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("txtTopic"));
    const QList<std::pair<QString, QString>> shown{
        {"tables", "Innermost cell"}, {"nested", "Innermost item"}, {"many", "Last item"}};
    for (const auto& [id, innermost] : shown) {
        window.ShowTopic(id);
        // Each topic's innermost text must reach the browser, and its viewport must paint into a
        // non-null pixmap.
        QVERIFY2(browser->toPlainText().contains(innermost), qPrintable(id));
        QVERIFY(!browser->viewport()->grab().isNull());
    }
}

void HelpLimitsTest::showsNoPictureFromOutsideTheFile_data()
{
    QTest::addColumn<QString>("source");

    // A picture beside the help file that would be shown if it were read.
    const QString secret = dir_.filePath(QStringLiteral("secret.png"));
    WriteFile(secret, Png(13, 7));
    QTest::newRow("file URL") << QUrl::fromLocalFile(secret).toString();
    QTest::newRow("absolute path") << secret;
    // With the current folder set to the one holding secret.png, a relative path would find that
    // file.
    QTest::newRow("relative path") << QStringLiteral("secret.png");
    QTest::newRow("data URL") << "data:image/png;base64," + QString::fromLatin1(Png(13, 7).toBase64());
    QTest::newRow("another scheme") << "topic:a";
#ifdef Q_OS_UNIX
    const QString pipe = dir_.filePath(QStringLiteral("pipe.png"));
    QVERIFY(QFile::exists(pipe) || mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QTest::newRow("a pipe") << pipe;
#endif
#ifdef Q_OS_LINUX
    QTest::newRow("/dev/zero") << "/dev/zero";
#endif
}

void HelpLimitsTest::showsNoPictureFromOutsideTheFile()
{
    QFETCH(QString, source);
    const HelpParseResult parsed = ParseHelpFile(
        kHead + kTopicHead + QStringLiteral("<p>Before <img src=\"%1\"> after</p>\n").arg(source.toHtmlEscaped()));
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));

    // The current folder is changed so that a relative "secret.png" would resolve, and it is
    // restored once the window has painted.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
    HelpWindow window(parsed.file);
    window.ShowTopic(QStringLiteral("a"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("txtTopic"));
    QVERIFY(!browser->viewport()->grab().isNull());
    QVERIFY(QDir::setCurrent(current));

    const QStringList images = ImagesShown(browser);
    // The image keeps the name it was given in the page, but the resource held for that name is 1
    // × 1, not the 13 × 7 picture on disk or in the data URL.
    QCOMPARE(images, QStringList{source});
    const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, QUrl(source));
    QVERIFY(resource.isValid());
    QCOMPARE(ResourceSize(resource), QSize(1, 1));
}

void HelpLimitsTest::followsNoLinkOutsideTheFile_data()
{
    QTest::addColumn<QString>("link");

    const QString secret = dir_.filePath(QStringLiteral("secret.html"));
    WriteFile(secret, "<p>SECRET PAGE</p>");
    QTest::newRow("file URL") << QUrl::fromLocalFile(secret).toString();
    QTest::newRow("absolute path") << secret;
    QTest::newRow("data URL") << "data:text/html;base64,"
            + QString::fromLatin1(QByteArray("<p>SECRET PAGE</p>").toBase64());
#ifdef Q_OS_LINUX
    QTest::newRow("/dev/zero") << "file:///dev/zero";
#endif
}

void HelpLimitsTest::followsNoLinkOutsideTheFile()
{
    QFETCH(QString, link);
    const HelpParseResult parsed = ParseHelpFile(
        kHead + kTopicHead + QStringLiteral("<p><a href=\"%1\">Follow me</a></p>\n").arg(link.toHtmlEscaped()));
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    HelpWindow window(parsed.file);
    window.ShowTopic(QStringLiteral("a"));
    window.show();
    // The window must be active for the key clicks below to reach the browser.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* browser = window.findChild<QTextBrowser*>(QStringLiteral("txtTopic"));

    // Reached and followed with the keyboard, as the reader would.
    browser->setFocus();
    // Tab moves focus to the page's only link, and Return follows it.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    // Following the link must leave topic a and show a "not found" page instead of the linked
    // content.
    QVERIFY(browser->source() != TopicUrl(QStringLiteral("a")));
    const QString page = browser->toPlainText();
    QVERIFY2(!page.contains(QStringLiteral("SECRET")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral(" not found")), qPrintable(page));
}

void HelpLimitsTest::viewerStartUpRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("path");
#ifdef Q_OS_UNIX
    const QString pipe = dir_.filePath(QStringLiteral("viewer-pipe.hlp"));
    QVERIFY(QFile::exists(pipe) || mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QTest::newRow("a pipe") << pipe;
#endif
#ifdef Q_OS_LINUX
    QTest::newRow("/dev/zero") << "/dev/zero";
#endif
    QTest::newRow("a folder") << dir_.path();
}

// tavrimo-help -- <path>
void HelpLimitsTest::viewerStartUpRefusesWhatIsNotAFile()
{
    QFETCH(QString, path);
    test::MessageBoxCatcher catcher;
    // "--" ends the options, so the path is taken as the file name even if it starts with a dash.
    const auto window = OpenHelpViewer({"tavrimo-help", "--command", "3", "--", path}, {});
    QVERIFY(!window);
    // No window may be returned, and exactly one warning box must be shown, titled with the
    // viewer's name and naming the path with native separators.
    QCOMPARE(catcher.caught().size(), 1);
    const test::CaughtMessageBox& box = catcher.caught().first();
    QCOMPARE(box.title, QStringLiteral("Tavrimo Help"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text,
             QStringLiteral("Cannot read the help file %1:\nIt is not a file.").arg(QDir::toNativeSeparators(path)));
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::HelpLimitsTest)
#include "help_limits_test.moc"
