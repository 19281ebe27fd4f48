// Reading registry values, the answer the registry gives where there is no
// registry, and starting a program detached.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "commands/about/frm_about.h"
#include "commands/about/process_launcher.h"
#include "commands/about/registry.h"
#include "fake_registry.h"

namespace tavrimo {
namespace {

// Every FakeRegistry row is stored and read under this one root, so a lookup fails only because of
// the key, the value or its size.
constexpr RegistryRoot kRoot = RegistryRoot::LocalMachine;
const QByteArray kKey = "SOFTWARE\\Test";

// Writes body to path and returns path, or an empty QString when the file cannot be opened for
// writing; the default body is a shell script that exits with status 0.
QString MakeProgram(const QString& path, const QByteArray& body = "#!/bin/sh\nexit 0\n", bool executable = true)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(body);
    file.close();
    // setPermissions replaces the whole set, so group and other bits are dropped; ExeOwner is
    // added only when executable is true, which lets a test make a file that exists but cannot
    // run.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    file.setPermissions(permissions);
    return path;
}

}  // namespace

// Covers three things: GetKeyValue over a FakeRegistry, InstalledProgramsRegistry answering where
// a program is installed, and DetachedProcessLauncher starting command lines.
class AboutRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void getKeyValueReadsByType_data();
    void getKeyValueReadsByType();
    void getKeyValueMissingKeyOrValue_data();
    void getKeyValueMissingKeyOrValue();

    void installedProgramsAnswerLocationOne_data();
    void installedProgramsAnswerLocationOne();
    void installedProgramsHaveNoOtherKeys();
    void defaultProgramsAreSystemInformationTools();

    void launcherStartsCommandLines_data();
    void launcherStartsCommandLines();
    void launcherReportsWhatCannotStart_data();
    void launcherReportsWhatCannotStart();
};

// Each row gives the stored value's type and raw bytes, what GetKeyValue should return, and the
// text left in the caller's string afterwards.
void AboutRegistryTest::getKeyValueReadsByType_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("keyVal");

    // The length 18 keeps the terminating zero: the path is 17 characters plus one zero byte.
    QTest::newRow("text") << kRegSz << QByteArray("C:\\Tools\\info.exe\0", 18) << true << "C:\\Tools\\info.exe";
    QTest::newRow("text cut at first zero") << kRegSz << QByteArray("abc\0def\0", 8) << true << "abc";
    // Text that has no terminating zero is still read whole.
    QTest::newRow("text without its zero") << kRegSz << QByteArray("abc") << true << "abc";
    QTest::newRow("empty text") << kRegSz << QByteArray(1, '\0') << true << "";
    // The four bytes are read little-endian: 0x2a is 42; in the next row 00 01 00 00 is 0x100, or
    // 256; in the row after, four 0xff bytes read as 4294967295, so the number is unsigned.
    QTest::newRow("number") << kRegDword << QByteArray("\x2a\0\0\0", 4) << true << "42";
    QTest::newRow("number with zero bytes") << kRegDword << QByteArray("\0\x01\0\0", 4) << true << "256";
    QTest::newRow("largest number") << kRegDword << QByteArray("\xff\xff\xff\xff", 4) << true << "4294967295";
    // Any other type is found but leaves the caller's text alone.
    QTest::newRow("binary") << 3u << QByteArray("\x01\x02", 2) << true << "unchanged";
    // This type, 2, is the row named expandable text; %TEMP% is not expanded, and the caller's
    // text stays "unchanged".
    QTest::newRow("expandable text") << 2u << QByteArray("%TEMP%\0", 7) << true << "unchanged";
    // 1023 characters plus the zero make 1024 bytes, exactly the capacity GetKeyValue asks for, so
    // the value still fits.
    QTest::newRow("fills the buffer") << kRegSz << QByteArray(1023, 'x') + '\0' << true << QString(1023, u'x');
    // 1025 bytes is one more than the capacity, so the fake refuses it; GetKeyValue then returns
    // false and empties the caller's text instead of leaving "unchanged".
    QTest::newRow("one byte too long") << kRegSz << QByteArray(1024, 'x') + '\0' << false << "";
}

void AboutRegistryTest::getKeyValueReadsByType()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(bool, found);
    QFETCH(QString, keyVal);

    test::FakeRegistry registry;
    registry.Set(kRoot, kKey, "Value", {type, data});
    QString value = QStringLiteral("unchanged");
    QCOMPARE(GetKeyValue(registry, kRoot, kKey, "Value", value), found);
    QCOMPARE(value, keyVal);
    // Every row asks for the same 1024-byte capacity, whatever the type.
    QCOMPARE(registry.lastCapacity, std::size_t{1024});
    // One open and one close even in the failing row, so a value that is too long does not leave
    // the key open.
    QCOMPARE(registry.opened, 1);
    QCOMPARE(registry.closed, 1);
}

void AboutRegistryTest::getKeyValueMissingKeyOrValue_data()
{
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<int>("closes");
    QTest::newRow("no such key: nothing to close") << false << 0;
    QTest::newRow("no such value: the key is closed") << true << 1;
}

void AboutRegistryTest::getKeyValueMissingKeyOrValue()
{
    QFETCH(bool, keyExists);
    QFETCH(int, closes);

    // With keyExists the key opens but holds only "Other", so the lookup fails on the value;
    // without it, OpenKeyForReading returns nothing and there is no key to close.
    test::FakeRegistry registry;
    if (keyExists)
        registry.SetText(kRoot, kKey, "Other", "x");
    // Starts non-empty to show that a failed lookup clears the caller's text.
    QString value = QStringLiteral("stale");
    QVERIFY(!GetKeyValue(registry, kRoot, kKey, "Value", value));
    QVERIFY(value.isEmpty());
    QCOMPARE(registry.closed, closes);
}

void AboutRegistryTest::installedProgramsAnswerLocationOne_data()
{
    QTest::addColumn<QStringList>("installed");  // names made executable in the search folder
    QTest::addColumn<QStringList>("notExecutable");
    QTest::addColumn<QString>("expected");  // empty: the key does not open

    QTest::newRow("first choice") << QStringList{"first", "second"} << QStringList{} << "first";
    QTest::newRow("second choice") << QStringList{"second"} << QStringList{} << "second";
    // "first" is present but lacks the executable bit, so the lookup moves on to "second".
    QTest::newRow("a file that cannot run is passed over") << QStringList{"second"} << QStringList{"first"} << "second";
    // With no executable candidate the key does not open, and the value is left empty.
    QTest::newRow("none installed") << QStringList{} << QStringList{"first"} << "";
}

void AboutRegistryTest::installedProgramsAnswerLocationOne()
{
#ifdef Q_OS_WIN
    QSKIP("InstalledProgramsRegistry stands in only where there is no registry; Windows reads its own "
          "(registry_test) and knows programs by their extension, not by an executable bit.");
#endif
    QFETCH(QStringList, installed);
    QFETCH(QStringList, notExecutable);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : installed)
        QVERIFY(!MakeProgram(dir.filePath(name)).isEmpty());
    for (const QString& name : notExecutable)
        QVERIFY(!MakeProgram(dir.filePath(name), "data", false).isEmpty());

    // Candidate names in order of preference, searched only in the temporary folder.
    InstalledProgramsRegistry registry({"first", "second"}, {dir.path()});
    QString value;
    const bool found = GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoPathKey, kSysInfoPathValue, value);
    QCOMPARE(found, !expected.isEmpty());
    // The answer is the program's full path inside the searched folder, not its bare name.
    QCOMPARE(value, expected.isEmpty() ? QString() : dir.filePath(expected));

    // Registry names are read without regard to case.
    if (found) {
        QString again;
        QVERIFY(
            GetKeyValue(registry, RegistryRoot::LocalMachine, QByteArray(kSysInfoPathKey).toUpper(), "path", again));
        QCOMPARE(again, value);
    }
}

// Even with a program installed, only that root, key and value name are answered: another key, the
// CurrentUser root or another value name all fail.
void AboutRegistryTest::installedProgramsHaveNoOtherKeys()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(!MakeProgram(dir.filePath(QStringLiteral("first"))).isEmpty());
    InstalledProgramsRegistry registry({"first"}, {dir.path()});

    QString value;
    QVERIFY(!GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, value));
    QVERIFY(!GetKeyValue(registry, RegistryRoot::CurrentUser, kSysInfoPathKey, kSysInfoPathValue, value));
    QVERIFY(!GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoPathKey, "Other", value));
}

void AboutRegistryTest::defaultProgramsAreSystemInformationTools()
{
    QStringList programs = DefaultSystemInfoPrograms();
    QVERIFY(programs.contains(QStringLiteral("hardinfo")));
    QVERIFY(programs.contains(QStringLiteral("gnome-system-monitor")));
    QVERIFY(programs.contains(QStringLiteral("kinfocenter")));
    // removeDuplicates returns how many entries it removed, so 0 means every name appears once.
    QCOMPARE(programs.removeDuplicates(), 0);
}

void AboutRegistryTest::launcherStartsCommandLines_data()
{
    QTest::addColumn<QString>("programName");
    // Appended directly to the program's path, so the leading blank in " one two" separates the
    // arguments.
    QTest::addColumn<QString>("arguments");  // appended to the program's path
    QTest::addColumn<QString>("expectedMark");

    QTest::newRow("plain path") << "tool"
                                << ""
                                << "ran";
    // A path containing blanks and given without quotes must still start as one program.
    QTest::newRow("unquoted path with blanks") << "system info tool"
                                               << ""
                                               << "ran";
    QTest::newRow("with arguments") << "tool"
                                    << " one two"
                                    << "ran one two";
}

void AboutRegistryTest::launcherStartsCommandLines()
{
    QFETCH(QString, programName);
    QFETCH(QString, arguments);
    QFETCH(QString, expectedMark);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString mark = dir.filePath(QStringLiteral("mark"));
#ifdef Q_OS_WIN
    // A batch program: Windows starts it by its extension.
    const QByteArray nativeMark = QDir::toNativeSeparators(mark).toUtf8();
    // The batch file writes to mark.tmp and then moves it onto mark, so mark exists only once its
    // text is complete.
    const QByteArray body = "@echo ran %*> \"" + nativeMark + ".tmp\"\r\n@move /y \"" + nativeMark + ".tmp\" \""
        + nativeMark + "\" >nul\r\n";
    programName += QStringLiteral(".cmd");
#else
    // The same write-then-rename as on Windows: mark appears only after echo has finished writing,
    // so the test never reads half a line.
    const QByteArray body = "#!/bin/sh\necho ran \"$@\" > '" + mark.toUtf8() + ".tmp' && mv '" + mark.toUtf8()
        + ".tmp' '" + mark.toUtf8() + "'\n";
#endif
    const QString program = MakeProgram(dir.filePath(programName), body);
    QVERIFY(!program.isEmpty());

    DetachedProcessLauncher launcher;
    // StartCommandLine reports only whether the program started; it runs detached, so its output
    // is polled for below.
    QVERIFY(launcher.StartCommandLine(program + arguments));
    // Waits up to 10000 ms for the detached program to create mark.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), 10000);
    QFile file(mark);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // trimmed drops echo's line ending, including the carriage return a batch file writes.
    QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), expectedMark);
}

void AboutRegistryTest::launcherReportsWhatCannotStart_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("no such program") << "/nonexistent/folder/MSINFO32.EXE";
    QTest::newRow("a file that is not a program") << "<dir>/notes.txt";
}

void AboutRegistryTest::launcherReportsWhatCannotStart()
{
    QFETCH(QString, commandLine);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // notes.txt is created for every row, but only the last row's command line names it.
    QVERIFY(!MakeProgram(dir.filePath(QStringLiteral("notes.txt")), "notes", false).isEmpty());
    commandLine.replace(QStringLiteral("<dir>"), dir.path());

    DetachedProcessLauncher launcher;
    QVERIFY(!launcher.StartCommandLine(commandLine));
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::AboutRegistryTest)
#include "about_registry_test.moc"
