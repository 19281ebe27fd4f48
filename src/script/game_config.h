#pragma once
// Binding the activation key to the script in the game's own configuration,
// wolfconfig_mp.cfg beside the script: the key's own bindings are dropped,
// every other line is kept byte for byte, and the bind line goes last (the
// game runs the configuration in order, so the last binding of a key wins).

#include <filesystem>
#include <string>
#include <string_view>

#include "script/file_system.h"

namespace tavrimo {

// bind F3 "exec wave.cfg"
std::string BindLine(std::string_view activationKey, std::string_view scriptFileName);

// True when the line is the key's own binding: its first word is "bind" or
// "unbind" and its second word is the key, letter case aside, the words
// separated by blanks or tabs, blanks or tabs before them allowed. Lines
// that only mention the key ("bind F9 "bind F1 ..."", a variable holding a
// bind command, a comment) are other lines. A key typed with blanks in it is
// compared as it stands in its own bind line.
bool BindsKey(std::string_view line, std::string_view activationKey);

// A key the bind line can carry as one word (see CheckActivationKey): an
// empty one would match every bind line, and one holding ; or a blank would
// bind another key or run commands whenever the game loads its configuration.
bool IsUsableActivationKey(std::string_view activationKey);

// The configuration's new content: its lines less the key's old bindings,
// each ended by CR LF, then the bind line. A line that holds the key's
// binding among other commands keeps the others: the game runs each on its
// own.
std::string RewriteGameConfig(std::string_view config, std::string_view activationKey, std::string_view scriptFileName);

// True when the game runs `lastLine`, the last line of `config`, as a
// command of its own: no zero byte before it, no "/*" left open over it.
bool GameReadsLastLine(std::string_view config, std::string_view lastLine);

enum class GameConfigStatus {
    Updated,
    NoScript,           // no script named: nothing to do
    NoKey,              // no key the bind line can carry (empty, several words, ;...); nothing touched
    NoGameConfig,       // no readable configuration beside the script
    TempFileFailed,     // the temporary file could not be written
    FolderNotWritable,  // no file may be created beside the configuration; nothing changed
    DiskFull,           // the temporary file found no room on the disk; nothing changed
    NotWritable,        // the configuration is read-only; the temporary file stays
    ReplaceFailed,      // the temporary file could not take the configuration's place
    Busy,               // another save of the configuration went on beyond the wait; nothing changed
    ChangedMeanwhile,   // something else rewrote the configuration during the update, and again when it
                        // started over; the configuration stays as that writer left it
    OwnerNotKept,       // the configuration belongs to a user or group that this user cannot give it
                        // back to; nothing changed
    BindNotRead,        // the game would not read the appended bind line (a "/*" left open, a zero byte);
                        // nothing changed
};

struct GameConfigResult {
    GameConfigStatus status = GameConfigStatus::Updated;
    bool ok() const { return status == GameConfigStatus::Updated; }
};

// Follows a configuration that is a symbolic link to the real file, and
// replaces that file in its own directory.
GameConfigResult UpdateGameConfig(const std::filesystem::path& script, std::string_view activationKey,
                                  const FileSystem& files = RealFileSystem());

}  // namespace tavrimo
