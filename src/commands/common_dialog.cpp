#include "commands/common_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QUrl>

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
    }
    FileName.clear();
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        FileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

}  // namespace tavrimo
