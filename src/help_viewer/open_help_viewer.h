#pragma once
// What tavrimo-help does before its event loop: read the command line, load
// the help file and open the window, or tell the player in a message box why
// there is no help to show.

#include <QStringList>
#include <memory>

namespace tavrimo {

class HelpWindow;

inline constexpr char kHelpViewerTitle[] = "Tavrimo Help";

// `arguments` as QCoreApplication::arguments() gives them. Null after the
// message box was shown and closed.
std::unique_ptr<HelpWindow> OpenHelpViewer(const QStringList& arguments, const QStringList& searchDirectories);

}  // namespace tavrimo
