/*
 * Parses the command line, loads the named help file from the search directories and opens a
 * window at the requested command. A failure in either step is shown to the player in a modal
 * warning and yields null.
 */
#include "help_viewer/open_help_viewer.h"

#include <QMessageBox>

#include "help_protocol/viewer_arguments.h"
#include "help_viewer/help_file_loader.h"
#include "help_viewer/help_window.h"

namespace tavrimo {
namespace {

void Report(const QString& text)
{
    // The box runs its own modal event loop, so it can show before QApplication::exec has started.
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kHelpViewerTitle), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

std::unique_ptr<HelpWindow> OpenHelpViewer(const QStringList& arguments, const QStringList& searchDirectories)
{
    const ViewerArgumentsResult parsed = ParseViewerArguments(arguments);
    if (!parsed.ok()) {
        Report(parsed.error);
        return nullptr;
    }
    HelpLoadResult loaded = LoadHelpFile(parsed.request.helpFile, searchDirectories);
    if (!loaded.ok()) {
        Report(loaded.problem);
        return nullptr;
    }
    auto window = std::make_unique<HelpWindow>(std::move(loaded.file));
    window->Open(parsed.request.command, parsed.request.keyword);
    return window;
}

}  // namespace tavrimo
