#include "app/module1.h"

#include "app/caret_blink.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "app/window_settings.h"
#include "base/box_font.h"

namespace tavrimo::Module1 {

Program::~Program() = default;

std::unique_ptr<Program> Main(const QString& scriptFile)
{
    // Message boxes and file dialogs in the font of the main window's boxes.
    QApplication::setFont(BoxFont());
    auto program = std::make_unique<Program>();
    program->caretBlink = std::make_unique<CaretBlinkTimeout>();
    program->mainWindow = std::make_unique<frmMain>();
    program->mainWindow->setUnsavedFramesFile(UnsavedFramesFile());
    auto* splash = new frmSplash(program->mainWindow.get());
    if (!scriptFile.isEmpty()) {
        // Queued: the open runs after the event that ended the splash, with
        // the main window on screen for its messages.
        frmMain* window = program->mainWindow.get();
        QObject::connect(
            splash, &frmSplash::ended, window, [window, scriptFile] { window->OpenFile(scriptFile); },
            Qt::QueuedConnection);
    }
    splash->show();
    splash->repaint();  // on screen before the main window's load begins
    program->mainWindow->Form_Load();
    return program;
}

}  // namespace tavrimo::Module1
