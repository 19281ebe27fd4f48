#pragma once
// Help > Contents and Help > Search For Help On...: both hand the help file
// to the help viewer, differing only in the command.

#include <QString>

#include "commands/help/help_viewer.h"

class QWidget;

namespace tavrimo {

// The main window's handlers:
//   RunHelpCommand(this, viewer, QString::fromUtf8(kHelpFileName), kHelpContents);
//   RunHelpCommand(this, viewer, QString::fromUtf8(kHelpFileName), kHelpPartialKey);
// Returns once the viewer is started (or the problem shown); never waits for the viewer.
void RunHelpCommand(QWidget* mainWindow, HelpViewer& viewer, const QString& helpFileName, unsigned command);

}  // namespace tavrimo
