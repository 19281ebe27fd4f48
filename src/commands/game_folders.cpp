/*
 * Lists the game folders that exist on this machine, for the file dialog's sidebar. Candidates
 * come from fixed places below the home, data and documents folders. On Windows they also come
 * from the install paths that Steam and GOG record in the registry. DetectedGameFolders keeps only
 * those that are folders, in candidate order, each once. The sources are passed in so tests can
 * supply their own folders and registry.
 */
#include "commands/game_folders.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "commands/about/registry.h"

namespace tavrimo {
namespace {

// QueryValue refuses path values longer than this, so such an install is simply not found.
constexpr std::size_t kPathValueCapacity = 1024;

// The game's installers are 32-bit programs: a 64-bit reader finds their keys
// under WOW6432Node, a 32-bit one (or an older installer) under the plain name.
QList<QByteArray> RegistryViews(const QByteArray& softwareKey)
{
    // firstOf stops at the first view with a value, so the WOW6432Node view wins when both hold
    // one.
    return {QByteArrayLiteral("SOFTWARE\\WOW6432Node\\") + softwareKey, QByteArrayLiteral("SOFTWARE\\") + softwareKey};
}

std::optional<QString> TextValue(Registry& registry, RegistryRoot root, const QByteArray& key,
                                 const QByteArray& valueName)
{
    const std::optional<RegistryKey> handle = registry.OpenKeyForReading(root, key);
    if (!handle)
        return std::nullopt;
    std::optional<RegistryValue> value = registry.QueryValue(*handle, valueName, kPathValueCapacity);
    // The key is closed before the value is checked, so no return path leaves it open.
    registry.CloseKey(*handle);
    if (!value || value->type != kRegSz)
        return std::nullopt;
    QByteArray text = value->data;
    // The stored text may carry its terminating zero and, within the capacity, bytes after it.
    // Everything from the first zero is dropped, and text left empty counts as no value.
    if (const qsizetype end = text.indexOf('\0'); end >= 0)
        text.truncate(end);
    if (text.isEmpty())
        return std::nullopt;
    // Read in the system's 8-bit code page, as the ANSI registry calls return text.
    return QString::fromLocal8Bit(text);
}

QString Below(const QString& folder, const QString& path)
{
    // On Windows backslashes become slashes and the result is tidied, so "C:\Games\RTCW" with
    // "Main" gives "C:/Games/RTCW/Main".
    return QDir::cleanPath(QDir::fromNativeSeparators(folder) + u'/' + path);
}

QStringList UnixCandidates(const GameFolderSources& sources)
{
    QStringList folders;
    if (!sources.home.isEmpty())
        folders << Below(sources.home, QStringLiteral(".wolf/main"));
    // The open-source build made with XDG folders keeps its files there.
    const QString dataHome = !sources.dataHome.isEmpty() ? sources.dataHome
        : !sources.home.isEmpty()                        ? Below(sources.home, QStringLiteral(".local/share"))
                                                         : QString();
    // dataHome is XDG_DATA_HOME when set, else HOME/.local/share; with neither, this candidate is
    // left out.
    if (!dataHome.isEmpty())
        folders << Below(dataHome, QStringLiteral("iortcw/main"));
    // Where that build's `make copyfiles` installs the game by default.
    folders << QStringLiteral("/usr/local/games/wolf/main");
    // The fixed folder is listed even without a home folder; DetectedGameFolders drops it when it
    // does not exist.
    return folders;
}

QStringList WindowsCandidates(const GameFolderSources& sources)
{
    QStringList folders;
    // The open-source build keeps the player's configuration in Documents.
    if (!sources.documents.isEmpty())
        folders << Below(sources.documents, QStringLiteral("RTCW/main"));
    // Without a registry, only the Documents candidate is offered.
    if (!sources.registry)
        return folders;
    Registry& registry = *sources.registry;
    // Tries each key in order and returns the first non-empty text, else an empty string.
    const auto firstOf = [&](RegistryRoot root, const QList<QByteArray>& keys, const QByteArray& valueName) {
        for (const QByteArray& key : keys)
            if (std::optional<QString> text = TextValue(registry, root, key, valueName))
                return *text;
        return QString();
    };
    const QString steamGame
        = firstOf(RegistryRoot::LocalMachine,
                  RegistryViews(QByteArrayLiteral("Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 9010")),
                  QByteArrayLiteral("InstallLocation"));
    if (!steamGame.isEmpty())
        folders << Below(steamGame, QStringLiteral("Main"));
    const QString gogGame
        = firstOf(RegistryRoot::LocalMachine, RegistryViews(QByteArrayLiteral("GOG.com\\Games\\1441704976")),
                  QByteArrayLiteral("PATH"));
    if (!gogGame.isEmpty())
        folders << Below(gogGame, QStringLiteral("Main"));
    // Steam itself, for a library it has not registered the game in.
    QString steam = firstOf(RegistryRoot::CurrentUser, {QByteArrayLiteral("Software\\Valve\\Steam")},
                            QByteArrayLiteral("SteamPath"));
    // InstallPath is read only when SteamPath is missing or empty.
    if (steam.isEmpty())
        steam = firstOf(RegistryRoot::CurrentUser, {QByteArrayLiteral("Software\\Valve\\Steam")},
                        QByteArrayLiteral("InstallPath"));
    if (!steam.isEmpty())
        folders << Below(steam, QStringLiteral("SteamApps/common/Return To Castle Wolfenstein/Main"));
    return folders;
}

}  // namespace

QStringList GameFolderCandidates(GamePlatform platform, const GameFolderSources& sources)
{
    return platform == GamePlatform::Windows ? WindowsCandidates(sources) : UnixCandidates(sources);
}

QStringList DetectedGameFolders(GamePlatform platform, const GameFolderSources& sources)
{
    // On Windows, paths that differ only in case name the same folder, so duplicates are compared
    // without case there.
    const Qt::CaseSensitivity pathCase = platform == GamePlatform::Windows ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QStringList found;
    for (const QString& candidate : GameFolderCandidates(platform, sources)) {
        const QFileInfo folder(candidate);
        if (!folder.isDir())
            continue;
        // One entry for a folder reached twice, through a link or another spelling.
        const QString path = folder.canonicalFilePath();
        // canonicalFilePath gives empty text for a folder removed since the isDir check, and such
        // an entry is skipped.
        if (!path.isEmpty() && !found.contains(path, pathCase))
            found << path;
    }
    return found;
}

QStringList DetectedGameFolders()
{
    GameFolderSources sources;
#ifdef Q_OS_WIN
    sources.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The registry outlives the call below, which only borrows it through sources.registry.
    const std::unique_ptr<Registry> registry = CreatePlatformRegistry();
    sources.registry = registry.get();
    return DetectedGameFolders(GamePlatform::Windows, sources);
#else
    // An unset HOME leaves out the folders below it; an unset XDG_DATA_HOME falls back to HOME.
    sources.home = qEnvironmentVariable("HOME");
    sources.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    return DetectedGameFolders(GamePlatform::Unix, sources);
#endif
}

}  // namespace tavrimo
