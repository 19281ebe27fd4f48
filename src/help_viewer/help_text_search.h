#pragma once
// Searching the words of the topics, not only their keywords: what a player
// types in the index also lists the topics whose title or text holds it,
// and says so when nothing in the help does.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "help_viewer/help_file.h"

class QLabel;
class QListWidget;

namespace tavrimo {

// Below the keyword list: the topics that mention what was typed, or a line
// that says nothing matches.
class HelpTextSearch : public QWidget {
    Q_OBJECT
public:
    explicit HelpTextSearch(const HelpFile& file, QWidget* parent = nullptr);

    // `keywordsFound`: how many keywords the index kept for `typed`.
    void Search(const QString& typed, int keywordsFound);

signals:
    void topicChosen(const QString& id);

private:
    struct TopicText {
        QString id;
        QString title;
        QString text;
    };
    QList<TopicText> topics_;
    QLabel* lblFound_ = nullptr;
    QListWidget* lstFound_ = nullptr;
};

}  // namespace tavrimo
