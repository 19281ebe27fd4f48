#pragma once
// The work of Save, Save As, Open and Copy, apart from the window that runs
// them: each takes what it works on, has the core do it, and tells the
// player in a message box over `owner` what went wrong.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "script/game_variables.h"

class QWidget;

namespace tavrimo {

class CommonDialog;
class FileSystem;
class ScriptSink;
struct ScriptReadResult;
struct AnimationFrame;

// The full path the player chose in dlgCommonDialog; empty when cancelled.
QString AskScriptToSave(CommonDialog& dialog);
QString AskScriptToOpen(CommonDialog& dialog);

// Writes `frames` as the script `file`. False when it was not written: an
// empty `file` says nothing, any other failure says why.
// A file that was no script of the editor's keeps its content in a .bak
// file beside it: `backup`, when given, names it (empty: none was needed).
bool WriteScriptFile(QWidget* owner, const QString& file, const std::vector<AnimationFrame>& frames,
                     QString* backup = nullptr);

// Binds `activationKey` to the script `file` in the game configuration beside
// it. False when the configuration was not updated, after saying why; an
// empty `file` does nothing and says nothing.
bool BindScript(QWidget* owner, const QString& file, const QString& activationKey);

// The same on `files` instead of the disk itself.
bool WriteScriptFile(QWidget* owner, const QString& file, const std::vector<AnimationFrame>& frames,
                     const FileSystem& files, QString* backup = nullptr);
bool BindScript(QWidget* owner, const QString& file, const QString& activationKey, const FileSystem& files);

// Replays the script `file` into `sink`. `startOver` empties the editor before
// the replay, and again after a replay that fails, which then says "Could not
// read file.".
void OpenScript(QWidget* owner, const QString& file, ScriptSink& sink, const std::function<void()>& startOver);

// Why reading a script stopped, as the lines below "Could not read file.";
// empty when it was read or could not be opened.
QString ScriptReadReason(const ScriptReadResult& result);

// The configuration whose player name File > Import Name From Configuration
// reads; empty when cancelled.
QString AskConfigurationToImport(CommonDialog& dialog);

// The player's name that the configuration `file` sets, as a coded name
// (Windows-1252); nothing, after saying why, when the file cannot be read or
// sets no name.
std::optional<std::string> ImportPlayerName(QWidget* owner, const QString& file);

// The game that reads the configuration beside the script `file`, told from
// its folder (the original game without a script).
GameProfile GameProfileBeside(const QString& file);

// com_maxfps of the game configuration beside the script `file`, as the game
// of `profile` reads it; that game's default without a script, a
// configuration or the setting.
int GameMaxFpsBeside(const QString& file, GameProfile profile);

// The key that the game configuration beside the script `file` binds to
// running it, as the configuration spells it; empty when none does.
QString KeyBoundBeside(const QString& file);

// Puts the coded name of the name document `nameRtf` on the clipboard, which
// is emptied first. std::runtime_error when the name is too long to convert.
void CopyCodedName(const std::string& nameRtf);

}  // namespace tavrimo
