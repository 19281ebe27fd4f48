#pragma once
// imlToolbarIcons: images by key, from which the toolbar's buttons take theirs.

#include <QHash>
#include <QIcon>
#include <QObject>

namespace tavrimo {

class ImageList : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    void add(const QString& key, const QIcon& icon) { images_.insert(key, icon); }
    QIcon icon(const QString& key) const { return images_.value(key); }
    QStringList keys() const { return images_.keys(); }

private:
    QHash<QString, QIcon> images_;
};

}  // namespace tavrimo
