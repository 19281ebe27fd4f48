/*
 * Runs a windowless export: reads the script, stops at the first failure with exit code 2 and its
 * reason, then writes the picture, giving 3 if that fails and 0 with the written note otherwise.
 */
#include "app/export_command.h"

#include "app/command_line.h"
#include "base/messages.h"
#include "commands/file_commands.h"
#include "export/script_frames.h"

namespace tavrimo {

ExportCommandResult RunExportCommand(const EditorCommandLine& commandLine)
{
    const QString& script = commandLine.exportedScript;
    const ScriptFrames read = ReadScriptFrames(script);
    // The checks run from a folder, through a file that would not open and a script that did not
    // read, to one with no frames; each returns the script-unreadable code.
    if (read.isFolder)
        return {kExportScriptUnreadable, MessageText(Msg::ScriptIsFolder).arg(script)};
    if (!read.openError.isEmpty())
        return {kExportScriptUnreadable, MessageText(Msg::ScriptUnreadable).arg(script, read.openError)};
    if (!read.read.ok())
        return {kExportScriptUnreadable,
                MessageText(Msg::ScriptNotReadForExport).arg(script) + ScriptReadReason(read.read)};
    if (read.frames.frameCount() == 0)
        return {kExportScriptUnreadable, MessageText(Msg::NoFramesToExport).arg(script)};

    // The game's com_maxfps is looked up beside the script only when game pace was chosen;
    // otherwise 0 goes in, which ExportOptionsFor then ignores.
    const int maxFps = commandLine.exportChoices.gamePace ? GameMaxFpsBeside(script, GameProfileBeside(script)) : 0;
    const ExportResult written
        = ExportAnimation(read.frames, ExportOptionsFor(commandLine.exportChoices, maxFps), commandLine.picture);
    if (!written.ok())
        return {kExportPictureUnwritable, MessageText(Msg::PictureNotWritten).arg(commandLine.picture, written.error)};
    return {0, ExportedNote(written, commandLine.picture)};
}

}  // namespace tavrimo
