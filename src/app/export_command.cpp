#include "app/export_command.h"

#include "app/command_line.h"
#include "commands/file_commands.h"
#include "export/script_frames.h"

namespace tavrimo {

ExportCommandResult RunExportCommand(const EditorCommandLine& commandLine)
{
    const QString& script = commandLine.exportedScript;
    const ScriptFrames read = ReadScriptFrames(script);
    if (!read.ok())
        return {kExportScriptUnreadable, QStringLiteral("Could not read %1: %2").arg(script, read.error)};
    if (read.frames.frameCount() == 0)
        return {kExportScriptUnreadable, QStringLiteral("%1 holds no frames to export.").arg(script)};

    const int maxFps = commandLine.exportChoices.gamePace ? GameMaxFpsBeside(script, GameProfileBeside(script)) : 0;
    const ExportResult written
        = ExportAnimation(read.frames, ExportOptionsFor(commandLine.exportChoices, maxFps), commandLine.picture);
    if (!written.ok())
        return {kExportPictureUnwritable,
                QStringLiteral("Could not write %1: %2").arg(commandLine.picture, written.error)};
    return {0, ExportedNote(written, commandLine.picture)};
}

}  // namespace tavrimo
