#pragma once
// `tavrimo --export picture script`: the script's frames written as an
// animated picture, with no window; the program then ends with exitCode.

#include <QString>

namespace tavrimo {

struct EditorCommandLine;

// The exit codes of an export, beside 1 for a command line that makes no
// sense (an unknown option, a picture name without .webp or .gif).
inline constexpr int kExportScriptUnreadable = 2;
inline constexpr int kExportPictureUnwritable = 3;

struct ExportCommandResult {
    int exitCode = 0;
    QString said;  // for the terminal: standard output on success, standard error otherwise
};

// Needs the application object (the font); reads the script, writes the picture.
ExportCommandResult RunExportCommand(const EditorCommandLine& commandLine);

}  // namespace tavrimo
