#pragma once
// The game's main folders found on this machine, for the file dialogs'
// sidebar: where the game keeps wolfconfig_mp.cfg, so the script can be
// saved beside it in one click.

#include <QString>
#include <QStringList>

namespace tavrimo {

class Registry;

enum class GamePlatform { Unix, Windows };

// What the game's folders are found from.
struct GameFolderSources {
    QString home;                  // Unix: $HOME
    QString dataHome;              // Unix: $XDG_DATA_HOME, or empty
    QString documents;             // Windows: the player's Documents folder
    Registry* registry = nullptr;  // Windows: where installers record the game
};

// Every folder the game may use as its main folder, most likely first,
// whether it exists or not.
QStringList GameFolderCandidates(GamePlatform platform, const GameFolderSources& sources);

// The candidates that are folders, each once, as absolute paths.
QStringList DetectedGameFolders(GamePlatform platform, const GameFolderSources& sources);

// The same for this machine.
QStringList DetectedGameFolders();

}  // namespace tavrimo
