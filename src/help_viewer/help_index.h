#pragma once
// The keyword index: every topic's keywords in one alphabetical list, each
// leading to the topics that name it.

#include <QList>
#include <QString>
#include <QStringList>

#include "help_viewer/help_file.h"

namespace tavrimo {

struct HelpKeyword {
    QString text;
    QStringList topicIds;  // in file order
};

// Sorted without regard to letter case; keywords that differ only in case
// are one entry, spelt as they first appear.
QList<HelpKeyword> BuildKeywordIndex(const HelpFile& file);

}  // namespace tavrimo
