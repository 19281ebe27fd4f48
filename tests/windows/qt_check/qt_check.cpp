// Runs with the platform plugin named by QT_QPA_PLATFORM (under Wine:
// WINEQT_QPA_PLATFORM), offscreen or the Windows one on a display; the first
// case checks that the plugin asked for is the one running.
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// Each private slot is one check that Qt works on this platform, and QTEST_MAIN runs them all
// under one QApplication.
class QtCheck : public QObject {
    Q_OBJECT

private slots:
    void platformPluginIsTheOneAskedFor()
    {
        // When the variable is unset, the Windows plugin is expected.
        const QString wanted = qEnvironmentVariable("QT_QPA_PLATFORM", "windows");
        QCOMPARE(QGuiApplication::platformName(), wanted);
    }

    void fontsAreFoundAndMeasured()
    {
        QVERIFY(!QFontDatabase::families().isEmpty());
        // The default application font must give non-zero sizes, which a missing font would not.
        const QFontMetrics metrics(QApplication::font());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("Tavrimo")) > 0);
        QVERIFY(metrics.height() > 0);
    }

    void typingAndClickingReachTheWidgets()
    {
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* button = new QPushButton(QStringLiteral("Add"), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        window.show();
        // Input is sent only after the window is on screen, since keys sent before then could be
        // lost.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        edit->setFocus();

        // The cursor stays at the end after keyClicks, so Backspace removes the "1".
        QTest::keyClicks(edit, QStringLiteral("Wolf ^1"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), QStringLiteral("Wolf ^"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    void modalMessageBoxClosesByItsButton()
    {
        // Clicked once it is on screen, the way a user would.
        QTimer poll;
        // information() blocks in its own event loop, so the click has to come from this timer.
        // The timer keeps firing inside that loop every 20 ms, and once the box is visible it
        // stops itself and then clicks.
        connect(&poll, &QTimer::timeout, [&poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                poll.stop();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        poll.start(20);
        const int answer = QMessageBox::information(nullptr, QStringLiteral("Tavrimo"), QStringLiteral("Saved."));
        QCOMPARE(answer, int(QMessageBox::Ok));
    }

    void pngPicturesDecode()
    {
        // The icon is loaded from the compiled-in resources, and a size of 64 by 64 shows that the
        // PNG decoder is present.
        const QImage icon(QStringLiteral(":/assets/icon-64.png"));
        QCOMPARE(icon.size(), QSize(64, 64));
        // The shield's red T is at the top middle of the design.
        const QColor middle = icon.pixelColor(32, 17);
        QVERIFY2(middle.red() > 150 && middle.green() < 80, qPrintable(middle.name()));
    }

    void clipboardKeepsText()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("^1Red^7White"));
        // QTRY_COMPARE retries for a while, since the clipboard may take the text asynchronously.
        QTRY_COMPARE(clipboard->text(), QStringLiteral("^1Red^7White"));
    }

    void nativeSettingsRoundTrip()
    {
        {
            // This inner scope destroys the first QSettings, which writes its values, before the
            // second one reads them back.
            QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "TavrimoQtCheck", "Check");
            settings.setValue("Main/Left", 1234);
            settings.setValue("Main/Name", QStringLiteral("Wölf"));
        }
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "TavrimoQtCheck", "Check");
        QCOMPARE(settings.value("Main/Left").toInt(), 1234);
        QCOMPARE(settings.value("Main/Name").toString(), QStringLiteral("Wölf"));
#ifdef Q_OS_WIN
        // On Windows the native format is the registry, so the file name is a path under
        // HKEY_CURRENT_USER.
        QVERIFY2(settings.fileName().startsWith("\\HKEY_CURRENT_USER\\"), qPrintable(settings.fileName()));
#endif
        // Removes the values so nothing is left for the next run.
        settings.clear();
    }
};

QTEST_MAIN(QtCheck)
#include "qt_check.moc"
