// What Save and Open tell the player when they fail: the one sentence the
// player knows each failure by, then why, on a line of its own: another save
// of the configuration at the same moment, another program rewriting it
// meanwhile, a file of another user, a read-only configuration, a full disk,
// a folder that may not be written, a temporary file that failed; a script
// with too many frames, a keyword too far into its line, a name too long.

#include <QFile>
#include <QWidget>
#include <QtTest>
#include <chrono>
#include <optional>

#include "colour/name_document.h"
#include "commands/file_commands.h"
#include "message_box_catcher.h"
#include "model/frame_list.h"
#include "script/editor_stand_in.h"
#include "script/script_location.h"
#include "script/script_writer.h"
#include "script/watched_disk.h"
#include "test_support.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;

enum class Trouble {
    ScriptOwner,
    ScriptDiskFull,
    ScriptFolderNotWritable,
    ConfigurationHeld,
    ConfigurationRewritten,
    ConfigurationOwner,
    ConfigurationReadOnly,
    ConfigurationDiskFull,
    ConfigurationFolderNotWritable,
    ConfigurationTemporaryFailed,
};

// Converts a path through its narrow string, decoded with QFile::decodeName, for the
// QString-taking commands.
QString Q(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

}  // namespace

// Checks the single message box each failed Save or Open shows and the text it gives.
class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void saveRefusedByTheDiskSaysWhy_data();
    void saveRefusedByTheDiskSaysWhy();
    void openRefusedSaysWhy_data();
    void openRefusedSaysWhy();
};

void FileCommandsTest::saveRefusedByTheDiskSaysWhy_data()
{
    QTest::addColumn<Trouble>("trouble");
    // The second column holds a part of the box text that must appear, and for most rows on a line
    // below the first.
    QTest::addColumn<QString>("message");  // a part of it
    QTest::newRow("script of another user") << Trouble::ScriptOwner << "it belongs to another user";
    QTest::newRow("another save holds the configuration")
        << Trouble::ConfigurationHeld << "Another save of it was still going on";
    QTest::newRow("configuration rewritten meanwhile, twice")
        << Trouble::ConfigurationRewritten << "kept rewriting it meanwhile";
    QTest::newRow("configuration of another user") << Trouble::ConfigurationOwner << "It belongs to another user";
    QTest::newRow("read-only configuration")
        << Trouble::ConfigurationReadOnly
        << "It is read-only, so it was left as it is. The updated copy, with the key bound, is in "
           "wonfconfig_mp_tvm.cfg beside it.";
    QTest::newRow("no room for the configuration")
        << Trouble::ConfigurationDiskFull << "The disk is full: there was no room for the updated copy.";
    QTest::newRow("configuration's folder not writable")
        << Trouble::ConfigurationFolderNotWritable << "Its folder may not be written";
    QTest::newRow("configuration's temporary file failed")
        << Trouble::ConfigurationTemporaryFailed << "The temporary file wonfconfig_mp_tvm.cfg beside it could not";
    QTest::newRow("no room for the script") << Trouble::ScriptDiskFull << "The disk is full: make room";
    QTest::newRow("script's folder not writable")
        << Trouble::ScriptFolderNotWritable << "Its folder may not be written: save it into another one";
}

void FileCommandsTest::saveRefusedByTheDiskSaysWhy()
{
    QFETCH(Trouble, trouble);
    QFETCH(QString, message);
    test::TempDir dir;
    const fs::path script = dir / "wave.cfg";
    const fs::path config = dir / "wolfconfig_mp.cfg";
    // A script saved before, so the save replaces it without a backup first.
    const std::string previous = BuildScript({}).bytes + "set name previous\r\nwait 10\r\n";
    test::WriteBytes(script, previous);
    test::WriteBytes(config, "seta a 1\r\n");
    // The configuration text the test expects at the end; the rewritten row appends to it each
    // time it writes.
    std::string lastWritten = "seta a 1\r\n";

    // Both commands do their file work through this disk, whose hooks refuse steps, limit space or
    // choose how a create fails.
    test::WatchedDisk disk;  // a held configuration is waited for a fraction of a second, not seconds
    std::optional<CreatedFile> held;
    const bool configuration = trouble != Trouble::ScriptOwner && trouble != Trouble::ScriptDiskFull
        && trouble != Trouble::ScriptFolderNotWritable;
    switch (trouble) {
    case Trouble::ScriptOwner:
    case Trouble::ConfigurationOwner:
        // Returning false refuses the step; only the TakeOwner step is refused, and only on the
        // configuration's temporary file (kGameConfigTempName) for ConfigurationOwner, or on any
        // other file for ScriptOwner.
        disk.beforeStep = [&](test::Step step, const fs::path& file) {
            const bool ofConfiguration = file.filename() == kGameConfigTempName;
            return !(step == test::Step::TakeOwner && ofConfiguration == configuration);
        };
        break;
    case Trouble::ConfigurationHeld:
        // Locks the temporary file beside the configuration through the real file system with no
        // wait, so BindScript finds another save under way; held keeps the lock until the test
        // ends.
        held = RealFileSystem().CreateLocked(dir / "wonfconfig_mp_tvm.cfg", config, std::chrono::milliseconds(0));
        QCOMPARE(held->status, CreateStatus::Created);
        break;
    case Trouble::ConfigurationRewritten:
        // At each Stamp step the test appends a line to the configuration, so the file has changed
        // again whenever the command looks.
        disk.beforeStep = [&](test::Step step, const fs::path&) {
            if (step == test::Step::Stamp) {
                lastWritten += "seta other 1\r\n";
                test::WriteBytes(config, lastWritten);
            }
            return true;
        };
        break;
    case Trouble::ConfigurationReadOnly:
        // replace leaves owner read as the only permission, making the configuration read-only.
        std::filesystem::permissions(config, fs::perms::owner_read, fs::perm_options::replace);
        break;
    case Trouble::ScriptDiskFull:
    case Trouble::ConfigurationDiskFull:
        // Only 4 units of space are left, too little for the script or for the updated
        // configuration.
        disk.spaceLeft = 4;
        break;
    case Trouble::ScriptFolderNotWritable:
    case Trouble::ConfigurationFolderNotWritable:
    case Trouble::ConfigurationTemporaryFailed:
        // Every Create step is refused; refusedCreate picks the status it reports: Failed for the
        // temporary-file row, Denied for the two folder rows.
        disk.refusedCreate
            = trouble == Trouble::ConfigurationTemporaryFailed ? CreateStatus::Failed : CreateStatus::Denied;
        disk.beforeStep = [](test::Step step, const fs::path&) { return step != test::Step::Create; };
        break;
    }

    QWidget owner;
    test::MessageBoxCatcher catcher;
    const std::vector<AnimationFrame> frames{{WriteNameDocument(test::Coloured({{"wave", test::kRed}})), "10"}};
    // BindScript binds F3 to the script in the configuration; WriteScriptFile writes the one
    // frame; both must fail.
    if (configuration)
        QVERIFY(!BindScript(&owner, Q(script), QStringLiteral("F3"), disk));
    else
        QVERIFY(!WriteScriptFile(&owner, Q(script), frames, disk));

    QCOMPARE(catcher.caught().size(), 1);
    const test::CaughtMessageBox& box = catcher.caught().first();
    QCOMPARE(box.title, QStringLiteral("Tavrimo"));
    // The box must be parented to the window that ran the command.
    QCOMPARE(box.parent.data(), &owner);
    QVERIFY2(box.text.contains(message), qPrintable(box.text));
    // The reason has a line of its own, below the failure's sentence (the
    // sentence of a script of another user says it itself).
    if (trouble != Trouble::ScriptOwner)
        QVERIFY2(box.text.section(QLatin1Char('\n'), 1).contains(message), qPrintable(box.text));
    if (configuration)
        QVERIFY2(box.text.startsWith(QStringLiteral("Could not update the WolfConfig_mp.cfg file.\n")),
                 qPrintable(box.text));
    // A failed command changes neither file; the configuration holds the last text written to it,
    // the test's own rewrites included.
    QCOMPARE(test::ReadBytes(script), previous);
    QCOMPARE(test::ReadBytes(config), lastWritten);
}

void FileCommandsTest::openRefusedSaysWhy_data()
{
    QTest::addColumn<QByteArray>("script");  // empty: no such file
    QTest::addColumn<QString>("reason");     // the second line; empty: none
    QByteArray tooMany;
    // 101 frames, each a "set name" and a "wait" line, one more than the 100 the message names.
    for (int i = 0; i < 101; ++i)
        tooMany += "set name ^1a\r\nwait 1\r\n";
    QTest::newRow("missing") << QByteArray() << QString();
    QTest::newRow("more than 100 frames")
        << tooMany << "It holds more than 100 frames (\"wait\" lines), more than the frame list takes.";
    // The third line starts with 32758 blanks before its "set name", which is the line the reason
    // names.
    QTest::newRow("keyword too far into its line")
        << "set name ^1a\r\nwait 1\r\n" + QByteArray(32758, ' ') + "set name ^2b\r\nwait 1\r\n"
        << "Line 3: its \"set name\" or \"wait\" starts too far into the line to be read.";
    QTest::newRow("name too long") << "wait 1\r\nset name " + QByteArray(32767, 'x') + "\r\n"
                                   << "Line 2: its name is too long, 32767 characters or more.";
}

void FileCommandsTest::openRefusedSaysWhy()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, reason);
    test::TempDir dir;
    const fs::path file = dir / "wave.cfg";
    // The missing row writes nothing, so the file does not exist.
    if (!script.isEmpty())
        test::WriteBytes(file, script.toStdString());

    QWidget owner;
    test::MessageBoxCatcher catcher;
    test::EditorStandIn editor;
    int startedOver = 0;
    OpenScript(&owner, Q(file), editor, [&] { ++startedOver; });

    // Every row, the missing file included, expects the start-over callback to run exactly twice.
    QCOMPARE(startedOver, 2);
    QCOMPARE(catcher.caught().size(), 1);
    // The whole text is compared: a missing file gives only the sentence, and every other row
    // gives the sentence, a newline and the reason.
    const QString expected
        = reason.isEmpty() ? QStringLiteral("Could not read file.") : QStringLiteral("Could not read file.\n") + reason;
    QCOMPARE(catcher.caught().first().text, expected);
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::FileCommandsTest)
#include "file_commands_test.moc"
