#pragma once
// Start-up: the splash goes up, the main window is loaded hidden behind it,
// and the event loop takes over. The returned object keeps the main window
// for as long as the program runs.

#include <QString>
#include <memory>

namespace tavrimo {

class CaretBlinkTimeout;
class frmMain;

namespace Module1 {

struct Program {
    std::unique_ptr<CaretBlinkTimeout> caretBlink;
    std::unique_ptr<frmMain> mainWindow;
    ~Program();
};

// `scriptFile` (a full path), when not empty, is opened as File > Open
// opens it, once the splash has ended and the main window is shown.
std::unique_ptr<Program> Main(const QString& scriptFile = {});

}  // namespace Module1
}  // namespace tavrimo
