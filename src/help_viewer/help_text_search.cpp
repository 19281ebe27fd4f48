/*
 * Plain-text search over every topic's title and body, for the Index tab. The constructor turns
 * each topic into simplified plain text once and builds a label and a list, both hidden. Search
 * refills the list with the titles of topics whose text contains the typed words, ignoring case,
 * and decides what to show from that result and from the keyword count the caller passes. A click
 * or an activation on a result emits topicChosen with the topic's id.
 */
#include "help_viewer/help_text_search.h"

#include <QLabel>
#include <QListWidget>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace tavrimo {
namespace {

constexpr int kTopicIdRole = Qt::UserRole;

QString ReadableText(const HelpTopic& topic)
{
    // The newline joins the title so that it is searched too; the constructor's simplified turns
    // it into a single space.
    return topic.title + QLatin1Char('\n') + QTextDocumentFragment::fromHtml(topic.body).toPlainText();
}

bool Holds(const QString& text, const QString& typed) { return text.contains(typed, Qt::CaseInsensitive); }

}  // namespace

HelpTextSearch::HelpTextSearch(const HelpFile& file, QWidget* parent) : QWidget(parent)
{
    for (const HelpTopic& topic : file.topics)
        topics_.append({topic.id, topic.title, ReadableText(topic).simplified()});
    lblFound_ = new QLabel(this);
    lblFound_->setObjectName(QStringLiteral("lblFoundInText"));
    lblFound_->setWordWrap(true);
    lblFound_->setTextFormat(Qt::PlainText);
    lstFound_ = new QListWidget(this);
    lstFound_->setObjectName(QStringLiteral("lstFoundInText"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblFound_);
    layout->addWidget(lstFound_);
    lblFound_->hide();
    lstFound_->hide();
    connect(lstFound_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit topicChosen(item->data(kTopicIdRole).toString()); });
    connect(lstFound_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit topicChosen(item->data(kTopicIdRole).toString()); });
}

void HelpTextSearch::Search(const QString& typed, int keywordsFound)
{
    // Both sides are simplified, so runs of spaces or line breaks match a single space; for
    // example, "two  words" finds "two words".
    const QString wanted = typed.simplified();
    lstFound_->clear();
    if (!wanted.isEmpty())
        for (const TopicText& topic : topics_)
            if (Holds(topic.text, wanted)) {
                auto* item = new QListWidgetItem(topic.title, lstFound_);
                item->setData(kTopicIdRole, topic.id);
            }
    const bool found = lstFound_->count() > 0;
    if (found)
        lblFound_->setText(tr("Topics that mention \u201C%1\u201D:").arg(wanted));
    else
        lblFound_->setText(tr("No match: no keyword and no topic mentions \u201C%1\u201D. Try another word, or "
                              "fewer words.")
                               .arg(wanted));
    // The label shows with a list of matches, or with no matches only when the keyword list is
    // also empty; an empty query hides both.
    lblFound_->setVisible(!wanted.isEmpty() && (found || keywordsFound == 0));
    lstFound_->setVisible(found);
}

}  // namespace tavrimo
