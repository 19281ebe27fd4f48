#pragma once
// Starting another program without waiting for it, behind an interface so
// that tests can see what would be started.

#include <QString>

namespace tavrimo {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // A command line: a program, perhaps with arguments. False when nothing started.
    virtual bool StartCommandLine(const QString& commandLine) = 0;
};

class DetachedProcessLauncher : public ProcessLauncher {
public:
    // Runs detached, in a normal window that takes the focus. A command line
    // that names an existing file is that program alone, spaces and all.
    bool StartCommandLine(const QString& commandLine) override;
};

}  // namespace tavrimo
