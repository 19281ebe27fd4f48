#include "commands/common_dialog.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <memory>

#include "commands/game_folders.h"

namespace tavrimo {

CommonDialog::CommonDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

QString CommonDialog::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (parts[i].contains(QLatin1Char('(')) ? parts[i] : parts[i] + QStringLiteral(" (") + pattern + ')');
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

constexpr int kSidebarUrlRole = Qt::UserRole + 1;  // where Qt's sidebar keeps each place's address

// Two game folders are both called "main": the places that share a name
// also show the folder they are in, "main (.wolf)" and "main (iortcw)".
void NameSidebarPlacesApart(QAbstractItemModel& places)
{
    QHash<QString, int> uses;
    for (int row = 0; row < places.rowCount(); ++row)
        ++uses[places.index(row, 0).data().toString()];
    QList<QPair<QModelIndex, QString>> names;
    for (int row = 0; row < places.rowCount(); ++row) {
        const QModelIndex place = places.index(row, 0);
        const QString name = place.data().toString();
        const QUrl url = place.data(kSidebarUrlRole).toUrl();
        if (uses.value(name) < 2 || !url.isLocalFile())
            continue;
        const QString parent = QFileInfo(QFileInfo(url.toLocalFile()).absolutePath()).fileName();
        names.append({place, QStringLiteral("%1 (%2)").arg(name, parent)});
    }
    for (const auto& [place, name] : names)
        places.setData(place, name, Qt::DisplayRole);
}

// The sidebar names its places afresh as their folders are read: name them
// apart again each time.
void KeepSidebarPlacesApart(QFileDialog& dialog)
{
    auto* sidebar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (!sidebar || !sidebar->model())
        return;
    QAbstractItemModel* places = sidebar->model();
    NameSidebarPlacesApart(*places);
    auto naming = std::make_shared<bool>(false);
    QObject::connect(places, &QAbstractItemModel::dataChanged, &dialog, [places, naming] {
        if (*naming)
            return;
        *naming = true;
        NameSidebarPlacesApart(*places);
        *naming = false;
    });
}

}  // namespace

void CommonDialog::ShowSave() { show(true); }
void CommonDialog::ShowOpen() { show(false); }

void CommonDialog::show(bool save)
{
    QFileDialog dialog(owner_, DialogTitle);
    dialog.setObjectName(QStringLiteral("dlgCommonDialog_dialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFilter(Filter));
    const QStringList gameFolders = DetectedGameFolders();
    QFileDialog::Options options = QFileDialog::DontConfirmOverwrite;
    // Only Qt's own dialog takes further places in its sidebar.
    if (!useNative_ || !gameFolders.isEmpty())
        options |= QFileDialog::DontUseNativeDialog;
    dialog.setOptions(options);
    if (!gameFolders.isEmpty()) {
        // Qt keeps the sidebar between runs: a folder it already lists stays once.
        QList<QUrl> places = dialog.sidebarUrls();
        for (const QString& folder : gameFolders)
            if (const QUrl place = QUrl::fromLocalFile(folder); !places.contains(place))
                places << place;
        dialog.setSidebarUrls(places);
        KeepSidebarPlacesApart(dialog);
    }
    // The folder last used in this run, else the game's own: where scripts go.
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        dialog.setDirectory(lastFolder_);
    else if (!gameFolders.isEmpty())
        dialog.setDirectory(gameFolders.constFirst());
    FileName.clear();
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        FileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
        lastFolder_ = QFileInfo(dialog.selectedFiles().constFirst()).absolutePath();
    }
}

}  // namespace tavrimo
