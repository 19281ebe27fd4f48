#pragma once
// Finding and reading the help file the viewer was asked for. A bare file
// name is looked for beside the viewer's executable, then in the installed
// data folder (<prefix>/share/tavrimo beside <prefix>/bin).

#include <QString>
#include <QStringList>

#include "help_viewer/help_file.h"

namespace tavrimo {

QStringList HelpSearchDirectories(const QString& executableDirectory);

struct HelpLoadResult {
    HelpFile file;
    QString problem;  // for the player: why there is no help to show
    bool ok() const { return problem.isEmpty(); }
};

// An absolute name is used as it is; a relative one is tried in each folder in turn.
HelpLoadResult LoadHelpFile(const QString& name, const QStringList& searchDirectories);

}  // namespace tavrimo
