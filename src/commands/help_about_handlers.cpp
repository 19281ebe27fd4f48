// Help and About. The help viewer and the About dialog arrive with their own
// libraries; until they are wired in, these commands do nothing.
#include "app/main_window.h"
namespace tavrimo {
void frmMain::mnuHelpContents_Click() {}
void frmMain::mnuHelpSearchForHelpOn_Click() {}
void frmMain::mnuHelpAbout_Click() {}
}  // namespace tavrimo
