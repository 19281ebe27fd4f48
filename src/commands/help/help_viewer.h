#pragma once
// The call that shows help, with the four arguments of the platform's help
// call on Windows: the owner window, the help file's name as 8-bit text, a
// command and the command's data.

#include <QByteArray>
#include <stdexcept>

#include "help_protocol/help_commands.h"

class QWidget;

namespace tavrimo {

// The viewer could not be reached at all (not: it found nothing to show).
class HelpViewerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Returns at once, without waiting for the user to leave the viewer. The
    // result is the viewer's own answer; HelpViewerError when it cannot be
    // started. `data` is read as the command needs it.
    virtual bool WinHelp(QWidget* window, const QByteArray& helpFile, unsigned command, const void* data) = 0;
};

}  // namespace tavrimo
