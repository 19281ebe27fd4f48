/*
 * Turns the URLs of the help's own schemes into HTML pages built from one HelpFile. HelpPages owns
 * the file, plus a keyword index built from it at construction. PageFor dispatches on the scheme
 * to the contents, topic or keyword page; Page wraps each one, using the title as both <title> and
 * heading. PictureFor returns a picture's bytes, and an unknown scheme gets nothing, leaving the
 * caller to use PageOutside.
 */
#include "help_viewer/help_pages.h"

#include <utility>

namespace tavrimo {
namespace {

constexpr QStringView kContentsScheme = u"contents";
constexpr QStringView kTopicScheme = u"topic";
constexpr QStringView kKeywordScheme = u"keyword";
constexpr QStringView kPictureScheme = u"picture";

QUrl MakeUrl(QStringView scheme, const QString& path)
{
    QUrl url;
    url.setScheme(scheme.toString());
    // DecodedMode takes the id or keyword as literal text, so a '%' in it is part of the path, not
    // an escape.
    url.setPath(path, QUrl::DecodedMode);
    return url;
}

QString Page(const QString& title, const QString& body)
{
    // Only the title is escaped, while the body is inserted as HTML; one arg fills both %1 places
    // with the same title.
    const QString escaped = title.toHtmlEscaped();
    return QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2>\n%2\n</body></html>")
        .arg(escaped, body);
}

QString TopicLink(const HelpTopic& topic)
{
    // The URL is fully encoded and then HTML-escaped, so an id with spaces or quotes still gives a
    // well-formed href.
    return QStringLiteral("<li><a href=\"%1\">%2</a></li>\n")
        .arg(TopicUrl(topic.id).toString(QUrl::FullyEncoded).toHtmlEscaped(), topic.title.toHtmlEscaped());
}

}  // namespace

QUrl ContentsUrl() { return MakeUrl(kContentsScheme, {}); }

QUrl TopicUrl(const QString& id) { return MakeUrl(kTopicScheme, id); }

QUrl KeywordUrl(const QString& keyword) { return MakeUrl(kKeywordScheme, keyword); }

// keywords_ is built from file_ after the move, which works because file_ is declared before
// keywords_.
HelpPages::HelpPages(HelpFile file) : file_(std::move(file)), keywords_(BuildKeywordIndex(file_)) {}

const HelpKeyword* HelpPages::keyword(const QString& text) const
{
    // A linear scan with the same case-insensitive compare the index is sorted by; the first match
    // is returned.
    for (const HelpKeyword& k : keywords_)
        if (QString::compare(k.text, text, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

std::optional<QString> HelpPages::PageFor(const QUrl& url) const
{
    const QString scheme = url.scheme();
    // FullyDecoded undoes the encoding that TopicUrl and TopicLink applied, giving back the id as
    // it was stored.
    const QString path = url.path(QUrl::FullyDecoded);
    if (scheme == kContentsScheme)
        return ContentsPage();
    if (scheme == kTopicScheme)
        return TopicPage(path);
    if (scheme == kKeywordScheme)
        return KeywordPage(path);
    return std::nullopt;
}

std::optional<QByteArray> HelpPages::PictureFor(const QUrl& url) const
{
    if (url.scheme() != kPictureScheme)
        return std::nullopt;
    const auto found = file_.pictures.constFind(url.path(QUrl::FullyDecoded));
    if (found == file_.pictures.constEnd())
        return std::nullopt;
    return *found;
}

QString HelpPages::PageOutside(const QUrl& url) const
{
    return Page(QStringLiteral("Page not found"),
                QStringLiteral("<p>This help file has no page at \"%1\".</p>").arg(url.toString().toHtmlEscaped()));
}

QString HelpPages::ContentsPage() const
{
    QString list = QStringLiteral("<ul>\n");
    for (const HelpTopic& topic : file_.topics)
        list += TopicLink(topic);
    list += QStringLiteral("</ul>");
    return Page(file_.title, list);
}

QString HelpPages::TopicPage(const QString& id) const
{
    const HelpTopic* topic = file_.topic(id);
    if (!topic)
        return Page(QStringLiteral("Topic not found"),
                    QStringLiteral("<p>This help file has no topic named \"%1\".</p>").arg(id.toHtmlEscaped()));
    return Page(topic->title, topic->body);
}

QString HelpPages::KeywordPage(const QString& text) const
{
    const HelpKeyword* found = keyword(text);
    if (!found)
        return Page(QStringLiteral("Keyword not found"),
                    QStringLiteral("<p>No topic lists the keyword \"%1\".</p>").arg(text.toHtmlEscaped()));
    // Shows the keyword as the index spells it, which may differ in case from the text that was
    // asked for.
    QString list = QStringLiteral("<p>Topics about \"%1\":</p>\n<ul>\n").arg(found->text.toHtmlEscaped());
    for (const QString& id : found->topicIds)
        if (const HelpTopic* topic = file_.topic(id))
            list += TopicLink(*topic);
    list += QStringLiteral("</ul>");
    return Page(found->text, list);
}

}  // namespace tavrimo
