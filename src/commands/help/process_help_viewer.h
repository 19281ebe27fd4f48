#pragma once
// The help viewer as its own process: tavrimo-help, started detached so it
// stays open when the editor closes.

#include <QString>

#include "commands/help/help_viewer.h"

namespace tavrimo {

// tavrimo-help beside the running program, else on the PATH; empty when
// neither has it.
QString FindHelpViewerProgram();

class ProcessHelpViewer : public HelpViewer {
public:
    // An empty `program` means FindHelpViewerProgram() at each call.
    explicit ProcessHelpViewer(QString program = {});

    // The owner window is not handed on: a separate process cannot use it.
    bool WinHelp(QWidget* window, const QByteArray& helpFile, unsigned command, const void* data) override;

private:
    QString program_;
};

}  // namespace tavrimo
