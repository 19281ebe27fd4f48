// The help viewer reads any file it is given. A file it accepts stays within
// the limits that keep showing it bounded, and Qt's own reading of each page
// nests tables no deeper than the check of the topic's markup allowed.

#include <QBuffer>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "fuzz_support.h"
#include "help_viewer/help_file.h"
#include "help_viewer/help_index.h"
#include "help_viewer/help_limits.h"
#include "help_viewer/help_markup.h"
#include "help_viewer/help_pages.h"

namespace {

using namespace tavrimo;

// Qt lays out text only with an application, offscreen here.
void NeedApplication()
{
    static int argc = 1;
    static char name[] = "help_file_fuzzer";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

int TableDepth(const QTextFrame* frame)
{
    int deepest = 0;
    for (const QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, TableDepth(child));
    return deepest + (qobject_cast<const QTextTable*>(frame) ? 1 : 0);
}

qint64 PictureBytes(const QByteArray& png)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    FUZZ_CHECK(size.isValid() && !size.isEmpty());
    return qint64(size.width()) * size.height() * 4;
}

void CheckAccepted(const HelpFile& file)
{
    FUZZ_CHECK(!file.title.isEmpty());
    FUZZ_CHECK(!file.topics.isEmpty() && file.topics.size() <= kHelpMaxTopics);
    QSet<QString> ids;
    qsizetype keywords = 0;
    static const QRegularExpression shown(QStringLiteral("src=\"picture:([^\"]*)\""));
    for (const HelpTopic& topic : file.topics) {
        FUZZ_CHECK(!topic.title.isEmpty());
        FUZZ_CHECK(!ids.contains(topic.id));
        ids.insert(topic.id);
        keywords += topic.keywords.size();
        FUZZ_CHECK(!CheckTopicMarkup(topic.body));
        for (auto match = shown.globalMatch(topic.body); match.hasNext();)
            FUZZ_CHECK(file.pictures.contains(match.next().captured(1)));
    }
    FUZZ_CHECK(keywords <= kHelpMaxKeywords);
    qint64 pictureBytes = 0;
    for (const QByteArray& png : file.pictures)
        pictureBytes += PictureBytes(png);
    FUZZ_CHECK(pictureBytes <= kHelpPicturesMaxBytes);

    // Each keyword leads to each of its topics once, in file order.
    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < file.topics.size(); ++i)
        position.insert(file.topics[i].id, i);
    for (const HelpKeyword& keyword : BuildKeywordIndex(file)) {
        FUZZ_CHECK(!keyword.topicIds.isEmpty());
        for (qsizetype i = 1; i < keyword.topicIds.size(); ++i)
            FUZZ_CHECK(position.value(keyword.topicIds[i - 1]) < position.value(keyword.topicIds[i]));
    }

    // The pages as the viewer builds them, read by Qt without laying them
    // out; as many as Qt reads quickly (2,000 pictures take it a quarter of
    // a second), to keep the runs fast.
    NeedApplication();
    const HelpPages pages(file);
    FUZZ_CHECK(pages.PageFor(ContentsUrl()).has_value());
    qsizetype budget = 32 * 1024;
    for (const HelpTopic& topic : file.topics) {
        const std::optional<QString> page = pages.PageFor(TopicUrl(topic.id));
        FUZZ_CHECK(page.has_value());
        budget -= page->size();
        if (budget < 0)
            break;
        QTextDocument document;
        document.setHtml(*page);
        FUZZ_CHECK(TableDepth(document.rootFrame()) <= kHelpMaxTableNesting);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const HelpParseResult parsed = ParseHelpFile(text);
    if (parsed.ok()) {
        FUZZ_CHECK(parsed.errorLine == 0);
        CheckAccepted(parsed.file);
    } else {
        FUZZ_CHECK(parsed.errorLine >= 1 && parsed.errorLine <= text.count(u'\n') + 1);
    }
    // Any text as one topic's body: the check ends, whatever the markup.
    CheckTopicMarkup(text);
    return 0;
}
