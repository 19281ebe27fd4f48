#pragma once
// The editor's command line: `tavrimo [file]` opens the script once the
// splash has ended, as File > Open does with the file chosen in its dialog;
// --help and --version answer on the terminal; --export writes a script's
// frames as an animated picture without a window. Without arguments the
// editor starts as it always has.

#include <QString>
#include <QStringList>

#include "app/export_choices.h"

class QCommandLineParser;

namespace tavrimo {

struct EditorCommandLine {
    enum class Outcome {
        Start,   // start the editor, with scriptFile when one was named
        Answer,  // --help or --version: the parser shows them
        // Read again once QApplication has taken the options of its own: an
        // option unknown here (error), which may be one of Qt's (-platform...),
        // or --help-all, which lists Qt's options for windows too.
        Deferred,
        Wrong,   // error: read, but no sense to it
        Export,  // --export: write the picture and end
    };
    Outcome outcome = Outcome::Start;
    QString scriptFile;  // absolute; empty when none was named
    QString error;
    // With --export: the picture and the script, absolute.
    QString picture;
    QString exportedScript;
    ExportChoices exportChoices;
};

// The options, the argument and the texts --help shows.
void DescribeEditorCommandLine(QCommandLineParser& parser);

// `arguments` as QCoreApplication::arguments() gives them, the program first.
// `parser` has been described; a relative file name is taken from the
// current folder.
EditorCommandLine ReadEditorCommandLine(QCommandLineParser& parser, const QStringList& arguments);

}  // namespace tavrimo
