// The About dialog's registry reader against the Windows registry itself:
// values that Wine's reg tool wrote beforehand (registry_keys.sh), read
// through RegOpenKeyExA and RegQueryValueExA; and System Info finding and
// starting a program through the registered folder.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "commands/about/frm_about.h"
#include "commands/about/registry.h"
#include "message_box_catcher.h"

namespace tavrimo {

class RegistryTest : public QObject {
    Q_OBJECT

private slots:
    void readsValuesByType_data();
    void readsValuesByType();
    void sysInfoStartsTheProgramInTheRegisteredFolder();
};

void RegistryTest::readsValuesByType_data()
{
    QTest::addColumn<RegistryRoot>("root");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("keyVal");

    const QByteArray key = "SOFTWARE\\Tavrimo Test";
    const auto machine = RegistryRoot::LocalMachine;
    QTest::newRow("text") << machine << key << QByteArray("Text") << true
                          << QStringLiteral("C:\\Program Files\\Tavrimo\\tavrimo.exe");
    QTest::newRow("Windows-1252 text") << machine << key << QByteArray("Accented") << true
                                       << QStringLiteral("W\u00f6lf ^1Red");
    QTest::newRow("empty text") << machine << key << QByteArray("Empty") << true << QString();
    QTest::newRow("number with a zero byte") << machine << key << QByteArray("Number") << true << QStringLiteral("256");
    // Found, but not text: what the caller passed in stays.
    QTest::newRow("binary") << machine << key << QByteArray("Binary") << true << QStringLiteral("before");
    QTest::newRow("expandable text") << machine << key << QByteArray("Expandable") << true << QStringLiteral("before");
    QTest::newRow("1024 bytes with the zero")
        << machine << key << QByteArray("Fills1024") << true << QString(1023, QLatin1Char('x'));
    QTest::newRow("longer than the buffer") << machine << key << QByteArray("Over1024") << false << QString();
    QTest::newRow("missing value") << machine << key << QByteArray("Nothing") << false << QString();
    QTest::newRow("missing key") << machine << QByteArray("SOFTWARE\\Tavrimo Test\\Missing") << QByteArray("Text")
                                 << false << QString();
    QTest::newRow("per-user root") << RegistryRoot::CurrentUser << key << QByteArray("Text") << true
                                   << QStringLiteral("per user");
    QTest::newRow("same key, other root") << RegistryRoot::Users << key << QByteArray("Text") << false << QString();
}

void RegistryTest::readsValuesByType()
{
    QFETCH(RegistryRoot, root);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);
    QFETCH(bool, found);
    QFETCH(QString, keyVal);

    const std::unique_ptr<Registry> registry = CreatePlatformRegistry();
    QString text = QStringLiteral("before");
    QCOMPARE(GetKeyValue(*registry, root, key, value, text), found);
    QCOMPARE(text, keyVal);
}

void RegistryTest::sysInfoStartsTheProgramInTheRegisteredFolder()
{
    // Wine registers no path of its own (location 1), so the folder that
    // registry_keys.sh wrote (location 2) leads to the stand-in MSINFO32.EXE,
    // which leaves a file beside itself when it starts.
    const QString started = QStringLiteral(TAVRIMO_SYSINFO_DIR "/started.txt");
    QFile::remove(started);

    test::MessageBoxCatcher catcher;
    frmAbout dialog(nullptr);
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 20000);
    QVERIFY(catcher.caught().isEmpty());
    QFile::remove(started);
}

}  // namespace tavrimo

QTEST_MAIN(tavrimo::RegistryTest)
#include "registry_test.moc"
