// What Save tells the player when the disk refuses it for reasons of its own:
// another save of the configuration at the same moment, another program
// rewriting it meanwhile, a file of another user.

#include <QFile>
#include <QWidget>
#include <QtTest>
#include <chrono>
#include <optional>

#include "colour/name_document.h"
#include "commands/file_commands.h"
#include "message_box_catcher.h"
#include "model/frame_list.h"
#include "script/script_location.h"
#include "script/script_writer.h"
#include "script/watched_disk.h"
#include "test_support.h"

namespace tavrimo {
namespace {

namespace fs = std::filesystem;

enum class Trouble { ScriptOwner, ConfigurationHeld, ConfigurationRewritten, ConfigurationOwner };

QString Q(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void saveRefusedByTheDiskSaysWhy_data();
    void saveRefusedByTheDiskSaysWhy();
};

void FileCommandsTest::saveRefusedByTheDiskSaysWhy_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<QString>("message");  // a part of it
    QTest::newRow("script of another user") << Trouble::ScriptOwner << "it belongs to another user";
    QTest::newRow("another save holds the configuration")
        << Trouble::ConfigurationHeld << "Another save of it was still going on";
    QTest::newRow("configuration rewritten meanwhile, twice")
        << Trouble::ConfigurationRewritten << "kept rewriting it meanwhile";
    QTest::newRow("configuration of another user") << Trouble::ConfigurationOwner << "It belongs to another user";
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
    std::string lastWritten = "seta a 1\r\n";

    test::WatchedDisk disk;  // a held configuration is waited for a fraction of a second, not seconds
    std::optional<CreatedFile> held;
    const bool configuration = trouble != Trouble::ScriptOwner;
    switch (trouble) {
    case Trouble::ScriptOwner:
    case Trouble::ConfigurationOwner:
        disk.beforeStep = [&](test::Step step, const fs::path& file) {
            const bool ofConfiguration = file.filename() == kGameConfigTempName;
            return !(step == test::Step::TakeOwner && ofConfiguration == configuration);
        };
        break;
    case Trouble::ConfigurationHeld:
        held = RealFileSystem().CreateLocked(dir / "wonfconfig_mp_tvm.cfg", config, std::chrono::milliseconds(0));
        QCOMPARE(held->status, CreateStatus::Created);
        break;
    case Trouble::ConfigurationRewritten:
        disk.beforeStep = [&](test::Step step, const fs::path&) {
            if (step == test::Step::Stamp) {
                lastWritten += "seta other 1\r\n";
                test::WriteBytes(config, lastWritten);
            }
            return true;
        };
        break;
    }

    QWidget owner;
    test::MessageBoxCatcher catcher;
    const std::vector<AnimationFrame> frames{{WriteNameDocument(test::Coloured({{"wave", test::kRed}})), "10"}};
    if (configuration)
        QVERIFY(!BindScript(&owner, Q(script), QStringLiteral("F3"), disk));
    else
        QVERIFY(!WriteScriptFile(&owner, Q(script), frames, disk));

    QCOMPARE(catcher.caught().size(), 1);
    const test::CaughtMessageBox& box = catcher.caught().first();
    QCOMPARE(box.title, QStringLiteral("Tavrimo"));
    QCOMPARE(box.parent.data(), &owner);
    QVERIFY2(box.text.contains(message), qPrintable(box.text));
    if (configuration)
        QVERIFY2(box.text.startsWith(QStringLiteral("Could not update the WolfConfig_mp.cfg file.\n")),
                 qPrintable(box.text));
    QCOMPARE(test::ReadBytes(script), previous);
    QCOMPARE(test::ReadBytes(config), lastWritten);
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::FileCommandsTest)
#include "file_commands_test.moc"
