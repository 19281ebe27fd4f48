/*
 * Builds the keyword index in one pass over the topics in file order. Keywords are merged by their
 * case-folded text, and the whole list is sorted case-insensitively at the end.
 */
#include "help_viewer/help_index.h"

#include <QHash>
#include <algorithm>

namespace tavrimo {

QList<HelpKeyword> BuildKeywordIndex(const HelpFile& file)
{
    QList<HelpKeyword> index;
    // Maps folded text to the position of its entry in index; the positions stay valid because
    // sorting waits until the loop ends.
    QHash<QString, qsizetype> positionByFoldedText;
    for (const HelpTopic& topic : file.topics) {
        for (const QString& keyword : topic.keywords) {
            const QString folded = keyword.toCaseFolded();
            auto found = positionByFoldedText.constFind(folded);
            if (found == positionByFoldedText.constEnd()) {
                positionByFoldedText.insert(folded, index.size());
                index.append(HelpKeyword{keyword, {topic.id}});
            } else if (index[*found].topicIds.last() != topic.id) {  // a topic's keywords come together
                index[*found].topicIds.append(topic.id);
            }
        }
    }
    // stable_sort leaves entries that compare equal in the order they were first met.
    std::stable_sort(index.begin(), index.end(), [](const HelpKeyword& a, const HelpKeyword& b) {
        return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
    });
    return index;
}

}  // namespace tavrimo
