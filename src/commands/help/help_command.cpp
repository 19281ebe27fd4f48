/*
 * Shows the help file through a HelpViewer, or a notice when no help file is named. Whatever the
 * viewer throws is caught and shown in a message box under the application title. A failure that
 * brings no text of its own falls back to the "viewer not started" message.
 */
#include "commands/help/help_command.h"

#include <QMessageBox>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <optional>

#include "base/application.h"
#include "base/messages.h"

namespace tavrimo {
namespace {

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // A modal box with only OK; exec() returns once the player closes it.
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void RunHelpCommand(QWidget* mainWindow, HelpViewer& viewer, const QString& helpFileName, unsigned command)
{
    if (helpFileName.isEmpty()) {
        // With no main window there is no title to borrow, so the application title is used.
        const QString caption = mainWindow ? mainWindow->windowTitle() : QString::fromUtf8(kApplicationTitle);
        ShowMessage(mainWindow, QMessageBox::Information, caption, MessageText(Msg::NoHelp));
        return;
    }

    // The viewer's own answer is not looked at; only a viewer that could not
    // be reached at all is reported.
    std::optional<QString> failure;
    // Both bytes are zero, so a viewer that reads the data as 8-bit text, as ProcessHelpViewer
    // does for kHelpPartialKey, gets an empty keyword.
    const std::uint16_t noData = 0;
    try {
        viewer.WinHelp(mainWindow, helpFileName.toLocal8Bit(), command, &noData);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        // An empty string marks a failure that carries no text; it is replaced below.
        failure = QString();
    }
    if (failure) {
        if (failure->isEmpty())
            failure = MessageText(Msg::HelpViewerNotStarted);
        ShowMessage(mainWindow, QMessageBox::NoIcon, QString::fromUtf8(kApplicationTitle), *failure);
    }
}

}  // namespace tavrimo
