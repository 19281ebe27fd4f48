// `tavrimo --export`: the program itself, without a display, writing a
// script's frames as a picture or saying why not, with its exit code, and
// leaving nothing else behind.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "decoded_animation.h"

using namespace tavrimo::test;

class ExportCommandTest : public QObject {
    Q_OBJECT

private slots:
    // One row of the table runs the program once.
    void export__data();
    void export_();
};

namespace {

// Light blue, green, red and dark red names; at com_maxfps 50 the game
// never sends the second.
const QByteArray kScript = "set name ^5HHH\r\nwait 10\r\nset name ^2MM\r\nwait 1\r\n"
                           "set name ^1WWWW\r\nwait 6\r\nset name ^9HH\r\nwait 4\r\n";

// The file is opened write-only, so anything already in it is replaced.
void Write(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

}  // namespace

// The waits of 10, 1, 6 and 4 give WebP frames of 100, 10, 60 and 40 ms. GIF merges the 10 ms
// frame into the next one, 10 plus 60 giving 100, 70 and 40. With --game-pace, the frame the game
// never sends at 50 fps is dropped. Exit code 1 marks a bad command line, 2 an unusable script and
// 3 a picture that could not be written.
void ExportCommandTest::export__data()
{
    // The said text is looked for on standard error when the exit code is not 0.
    QTest::addColumn<QStringList>("arguments");  // run in a folder with wave.cfg and the game's configuration
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");     // a part of what it says, on standard output when it succeeds
    QTest::addColumn<QString>("picture");  // written; empty: none
    QTest::addColumn<QList<int>>("durationsMs");

    QTest::newRow("WebP") << QStringList{"--export", "wave.webp", "wave.cfg"} << 0 << "Exported 4 frames to "
                          << "wave.webp" << QList<int>{100, 10, 60, 40};
    QTest::newRow("GIF: the short frame merged") << QStringList{"--export", "wave.gif", "wave.cfg"} << 0
                                                 << "1 frame shorter than 20 ms went into the next frame's time"
                                                 << "wave.gif" << QList<int>{100, 70, 40};
    QTest::newRow("GIF with every option")
        << QStringList{"--export", "wave.gif",     "--game-colours", "--game-pace", "--scale",
                       "2",        "--background", "dark",           "wave.cfg"}
        << 0 << "Exported 3 frames to "
        << "wave.gif" << QList<int>{100, 60, 40};
    // Qt's own options are taken away first.
    QTest::newRow("after Qt's option") << QStringList{"-platform", "offscreen", "--export", "wave.webp", "wave.cfg"}
                                       << 0 << "Exported 4 frames to "
                                       << "wave.webp" << QList<int>{100, 10, 60, 40};
    // old.webp already exists with 50000 'x' bytes and must be replaced by a real animation.
    QTest::newRow("over an older picture")
        << QStringList{"--export", "old.webp", "wave.cfg"} << 0 << "Exported 4 frames to "
        << "old.webp" << QList<int>{100, 10, 60, 40};

    QTest::newRow("a script that is not there")
        << QStringList{"--export", "wave.webp", "missing.cfg"} << 2 << "tavrimo: Could not read "
        << "" << QList<int>{};
    QTest::newRow("a folder for a script") << QStringList{"--export", "wave.webp", "folder"} << 2 << "it is a folder."
                                           << "" << QList<int>{};
    QTest::newRow("a script without frames")
        << QStringList{"--export", "wave.webp", "empty.cfg"} << 2 << "empty.cfg holds no frames to export."
        << "" << QList<int>{};
    QTest::newRow("a folder that is not there")
        << QStringList{"--export", "missing/wave.gif", "wave.cfg"} << 3 << "tavrimo: Could not write "
        << "" << QList<int>{};
    QTest::newRow("a folder by the picture's name")
        << QStringList{"--export", "folder.webp", "wave.cfg"} << 3 << "tavrimo: Could not write "
        << "" << QList<int>{};
    QTest::newRow("another kind of picture") << QStringList{"--export", "wave.png", "wave.cfg"} << 1
                                             << "tavrimo: The picture's name must end in .webp or .gif: wave.png."
                                             << "" << QList<int>{};
    QTest::newRow("no script") << QStringList{"--export", "wave.gif"} << 1
                               << "tavrimo: Name the script to export: --export wave.gif wave.cfg."
                               << "" << QList<int>{};
    QTest::newRow("a scale of 3") << QStringList{"--export", "wave.gif", "--scale", "3", "wave.cfg"} << 1
                                  << "tavrimo: --scale takes 1 or 2, not \"3\"."
                                  << "" << QList<int>{};
    QTest::newRow("a blue background") << QStringList{"--export", "wave.gif", "--background", "blue", "wave.cfg"} << 1
                                       << "tavrimo: --background takes grey or dark, not \"blue\"."
                                       << "" << QList<int>{};
    QTest::newRow("an option of the export's alone")
        << QStringList{"--game-pace", "wave.cfg"} << 1 << "tavrimo: --game-pace goes with --export."
        << "" << QList<int>{};
}

void ExportCommandTest::export_()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(QString, picture);
    QFETCH(QList<int>, durationsMs);

    // Each row gets a fresh folder, so no row sees another row's output.
    QTemporaryDir folder;
    const QDir here(folder.path());
    Write(here.filePath("wave.cfg"), kScript);
    Write(here.filePath("empty.cfg"), "echo nothing\r\n");
    Write(here.filePath("wolfconfig_mp.cfg"), "seta com_maxfps \"50\"\r\n");
    Write(here.filePath("old.webp"), QByteArray(50000, 'x'));
    // "folder" stands in for a script that is a folder, and "folder.webp" for a picture name taken
    // by a folder.
    QVERIFY(here.mkdir("folder") && here.mkdir("folder.webp"));
    // The listing includes hidden entries, so a leftover temporary file would show up in the
    // comparison.
    const QStringList before = here.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variables, the program must run without a display. The "-platform" row
    // passes offscreen on its own command line.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(here.path());
    program.start(QStringLiteral(TAVRIMO_PROGRAM), arguments);
    // The program gets up to 120 seconds to finish.
    QVERIFY(program.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // A crash would end the run abnormally; every row, failing ones included, must exit normally.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(out + err));
    QVERIFY2((exitCode == 0 ? out : err).contains(said), qPrintable(out + err));

    // The picture alone is new: no temporary file is left, whatever happened.
    QStringList expected = before;
    // A picture written over an existing file, such as old.webp, adds no new entry.
    if (!picture.isEmpty() && !expected.contains(picture))
        expected.append(picture);
    expected.sort();
    QCOMPARE(here.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
    // The folder named like the picture must stay empty, so nothing was written inside it.
    QVERIFY(QDir(here.filePath("folder.webp")).isEmpty());
    if (picture.isEmpty())
        return;
    const DecodedAnimation decoded = DecodeAnimation(here.filePath(picture));
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    QCOMPARE(QList<int>(decoded.durationsMs.begin(), decoded.durationsMs.end()), durationsMs);
    // A loop count of 0 means that the animation repeats without end.
    QCOMPARE(decoded.loopCount, 0);
}

QTEST_MAIN(ExportCommandTest)
#include "export_command_test.moc"
