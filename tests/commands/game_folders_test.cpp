// The game's main folders found for the file dialogs' sidebar: the home
// folders of the open-source build on Linux, and on Windows its Documents
// folder and the folders the game's installers registered.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "commands/game_folders.h"
#include "fake_registry.h"

namespace tavrimo {

// Checks which of the game's main folders are reported, on a Unix or a Windows platform, from a
// home folder, a data home, a documents folder and a fake registry, all pointing below a temporary
// root. Each data row lists the folders to create, the registry entries to store and the folders
// expected. The test builds these, calls DetectedGameFolders, keeps only results below the root,
// and compares them in order with the canonical expected paths. It also checks that the fake
// registry was opened and closed equally often, and that GameFolderCandidates lists the Unix
// candidates, whether or not they exist.
class GameFoldersTest : public QObject {
    Q_OBJECT

private slots:
    void detectsTheFoldersThatExist_data();
    void detectsTheFoldersThatExist();
    void installFolderIsACandidateOnUnix();
};

void GameFoldersTest::detectsTheFoldersThatExist_data()
{
    // Chooses GamePlatform::Windows or GamePlatform::Unix when detection runs, so one data table
    // covers both platforms.
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QStringList>("folders");  // made below the fake root; "f:" a plain file
    // "L|key|value|data" or "U|..." for the local machine or the user; %1 is
    // the fake root; data after "#" is stored as a number, not text.
    QTest::addColumn<QStringList>("registry");
    QTest::addColumn<QStringList>("expected");  // below the fake root, in order

    // The value name is InstallLocation, with empty data; rows append their own data, so one key
    // serves the found, unfound and non-text cases.
    const QString steamUninstall = QStringLiteral(
        "L|SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Steam App 9010|InstallLocation|");

    QTest::newRow("unix: home") << false << QStringList{"home/.wolf/main"} << QStringList{}
                                << QStringList{"home/.wolf/main"};
    QTest::newRow("unix: nothing installed") << false << QStringList{"home/.wolf"} << QStringList{} << QStringList{};
    // A plain file where the main folder would be is not reported, so a path that merely exists is
    // not enough.
    QTest::newRow("unix: main is a file")
        << false << QStringList{"f:home/.wolf/main"} << QStringList{} << QStringList{};
    // A data folder under the root sets the data home, and then the copy below home/.local/share
    // is not reported. The home folder's result comes before the data home's.
    QTest::newRow("unix: XDG data home") << false
                                         << QStringList{"data/iortcw/main", "home/.local/share/iortcw/main",
                                                        "home/.wolf/main"}
                                         << QStringList{} << QStringList{"home/.wolf/main", "data/iortcw/main"};
    // Without a data folder the data home stays unset, and the folder below home/.local/share is
    // still found.
    QTest::newRow("unix: XDG default below home") << false << QStringList{"home/.local/share/iortcw/main"}
                                                  << QStringList{} << QStringList{"home/.local/share/iortcw/main"};

    QTest::newRow("windows: documents") << true << QStringList{"docs/RTCW/main"} << QStringList{}
                                        << QStringList{"docs/RTCW/main"};
    // The registered location expands to the fake root's "Steam Game". What is found is its "Main"
    // subfolder, with a capital M.
    QTest::newRow("windows: steam's uninstall entry")
        << true << QStringList{"Steam Game/Main"} << QStringList{steamUninstall + "%1/Steam Game"}
        << QStringList{"Steam Game/Main"};
    QTest::newRow("windows: GOG's entry in the plain view")
        << true << QStringList{"gog/Main"} << QStringList{"L|SOFTWARE\\GOG.com\\Games\\1441704976|PATH|%1/gog"}
        << QStringList{"gog/Main"};
    QTest::newRow("windows: a steam library")
        << true << QStringList{"steam/SteamApps/common/Return To Castle Wolfenstein/Main"}
        << QStringList{"U|Software\\Valve\\Steam|SteamPath|%1/steam"}
        << QStringList{"steam/SteamApps/common/Return To Castle Wolfenstein/Main"};
    // A registered folder without a Main subfolder yields nothing.
    QTest::newRow("windows: registered without Main")
        << true << QStringList{"Steam Game"} << QStringList{steamUninstall + "%1/Steam Game"} << QStringList{};
    // A number stored under the value name is not taken as a path, even though a Main folder
    // exists at the root.
    QTest::newRow("windows: a number is no folder")
        << true << QStringList{"Main"} << QStringList{steamUninstall + "#7"} << QStringList{};
    // The same install folder, reached through the Steam entry and the GOG entry, is listed once,
    // after the documents folder.
    QTest::newRow("windows: one folder registered twice, listed once")
        << true << QStringList{"docs/RTCW/main", "game/Main"}
        << QStringList{steamUninstall + "%1/game", "L|SOFTWARE\\WOW6432Node\\GOG.com\\Games\\1441704976|PATH|%1/game"}
        << QStringList{"docs/RTCW/main", "game/Main"};
    // On Windows the Unix home folders are ignored, even when they exist.
    QTest::newRow("windows: unix homes are not looked at")
        << true << QStringList{"home/.wolf/main"} << QStringList{} << QStringList{};
}

void GameFoldersTest::detectsTheFoldersThatExist()
{
    QFETCH(bool, windows);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, registry);
    QFETCH(QStringList, expected);

    // Every folder and file of a row lives in this directory, which is removed when the test ends.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    for (const QString& folder : folders) {
        // An "f:" entry creates its parent folders, then an empty regular file at the path after
        // the two-character prefix.
        if (folder.startsWith(QLatin1String("f:"))) {
            const QString file = dir.filePath(folder.mid(2));
            QVERIFY(dir.mkpath(QFileInfo(file).path()));
            QFile plain(file);
            QVERIFY(plain.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(dir.mkpath(folder));
        }
    }
    test::FakeRegistry fake;
    for (const QString& entry : registry) {
        // Each entry splits into four parts: root, key, value name and data.
        const QStringList parts = entry.split(u'|');
        // Any root other than "U" is stored under the local machine.
        const RegistryRoot where = parts[0] == u"U" ? RegistryRoot::CurrentUser : RegistryRoot::LocalMachine;
        // "#" data becomes a four-byte DWORD whose content is never read as text. Other data has
        // %1 replaced by the root path and is stored as local 8-bit text.
        if (parts[3].startsWith(u'#'))
            fake.Set(where, parts[1].toLatin1(), parts[2].toLatin1(), {kRegDword, QByteArray(4, '\7')});
        else
            fake.SetText(where, parts[1].toLatin1(), parts[2].toLatin1(), parts[3].arg(root.path()).toLocal8Bit());
    }

    GameFolderSources sources;
    // Home is set even when a row creates no home folder, so detection must cope with a missing
    // one.
    sources.home = dir.filePath(QStringLiteral("home"));
    // The data home is set only when a row created "data", so the other rows test the default
    // below home.
    if (dir.exists(QStringLiteral("data")))
        sources.dataHome = dir.filePath(QStringLiteral("data"));
    sources.documents = dir.filePath(QStringLiteral("docs"));
    // Detection reads the registry through this pointer, so the fake must outlive the call.
    sources.registry = &fake;
    const QStringList detected = DetectedGameFolders(windows ? GamePlatform::Windows : GamePlatform::Unix, sources);

    QStringList want;
    // canonicalFilePath resolves links and returns an empty string for a path that does not exist.
    // The comparison therefore expects detection to return canonical, existing paths.
    for (const QString& folder : expected)
        want << QFileInfo(dir.filePath(folder)).canonicalFilePath();
    // Folders of this machine outside the fake root may come along.
    const QString rootPath = QFileInfo(root.path()).canonicalFilePath() + u'/';
    QStringList inRoot;
    // The root carries a trailing "/", so a sibling directory whose name starts with the root's
    // name is not counted.
    for (const QString& folder : detected)
        if (folder.startsWith(rootPath))
            inRoot << folder;
    // The order is compared as well as the contents.
    QCOMPARE(inRoot, want);
    // Every registry key that detection opens must also be closed.
    QCOMPARE(fake.opened, fake.closed);
}

void GameFoldersTest::installFolderIsACandidateOnUnix()
{
    GameFolderSources sources;
    sources.home = QStringLiteral("/home/player");
    // None of these paths is created, so candidates are listed whether they exist or not. The last
    // one is a fixed install folder that does not depend on home.
    QCOMPARE(GameFolderCandidates(GamePlatform::Unix, sources),
             (QStringList{"/home/player/.wolf/main", "/home/player/.local/share/iortcw/main",
                          "/usr/local/games/wolf/main"}));
}

}  // namespace tavrimo

// The tests need no widgets, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(tavrimo::GameFoldersTest)
#include "game_folders_test.moc"
