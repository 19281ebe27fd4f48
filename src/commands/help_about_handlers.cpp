// Help > Contents, Help > Search For Help On... and Help > About.

#include "app/main_window.h"
#include "commands/about/frm_about.h"
#include "commands/help/help_command.h"
#include "commands/help/process_help_viewer.h"

namespace tavrimo {
namespace {

// One ProcessHelpViewer, made on first use and kept to the end of the program; it searches for
// tavrimo-help at each call.
HelpViewer& DefaultHelpViewer()
{
    static ProcessHelpViewer viewer;
    return viewer;
}

}  // namespace

void frmMain::mnuHelpContents_Click()
{
    // A viewer set on the window takes the place of the shared default.
    RunHelpCommand(this, helpViewer_ ? *helpViewer_ : DefaultHelpViewer(), QString::fromLatin1(kHelpFileName),
                   kHelpContents);
}

void frmMain::mnuHelpSearchForHelpOn_Click()
{
    RunHelpCommand(this, helpViewer_ ? *helpViewer_ : DefaultHelpViewer(), QString::fromLatin1(kHelpFileName),
                   kHelpPartialKey);
}

void frmMain::mnuHelpAbout_Click()
{
    // Modal: exec() returns when the About box is closed.
    frmAbout dialog(this);
    dialog.exec();
}

}  // namespace tavrimo
