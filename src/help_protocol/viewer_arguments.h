#pragma once
// The command line of tavrimo-help:
//   tavrimo-help [--command <number>] [--keyword <text>] <help file>
// The number is a help command (3 contents, 0x105 keyword index), decimal or
// 0x-hexadecimal; without it the viewer opens at the contents page.

#include <QString>
#include <QStringList>

#include "help_protocol/help_commands.h"

namespace tavrimo {

struct ViewerRequest {
    QString helpFile;
    unsigned command = kHelpContents;
    QString keyword;
};

// Arguments only, without the program's name.
QStringList ViewerArguments(const ViewerRequest& request);

struct ViewerArgumentsResult {
    ViewerRequest request;
    QString error;  // empty when the arguments made sense
    QString usage;  // set for --help: what to print instead of opening a window
    bool ok() const { return error.isEmpty(); }
};

// `arguments` as QCoreApplication::arguments() gives them: the program first.
ViewerArgumentsResult ParseViewerArguments(const QStringList& arguments);

}  // namespace tavrimo
