#pragma once
// The pages the help viewer shows, as HTML for QTextBrowser, and the URLs
// that name them: "contents:" for the list of topics, "topic:<id>" for a
// topic (the form links in topic bodies use) and "keyword:<text>" for the
// topics that share a keyword; "picture:<name>" names a picture of the file.

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "help_viewer/help_file.h"
#include "help_viewer/help_index.h"

namespace tavrimo {

QUrl ContentsUrl();
QUrl TopicUrl(const QString& id);
QUrl KeywordUrl(const QString& keyword);

class HelpPages {
public:
    explicit HelpPages(HelpFile file);

    const HelpFile& file() const { return file_; }
    const QList<HelpKeyword>& keywords() const { return keywords_; }
    const HelpKeyword* keyword(const QString& text) const;

    // Nothing for a URL that is not one of ours.
    std::optional<QString> PageFor(const QUrl& url) const;
    std::optional<QByteArray> PictureFor(const QUrl& url) const;
    // Shown for a link that leads outside the help file.
    QString PageOutside(const QUrl& url) const;

private:
    QString ContentsPage() const;
    QString TopicPage(const QString& id) const;
    QString KeywordPage(const QString& text) const;

    HelpFile file_;
    QList<HelpKeyword> keywords_;
};

}  // namespace tavrimo
