// Help > About: the dialog's frame, controls and texts, the ways to close it,
// and System Info with the registry and launcher injected.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "base/box_font.h"
#include "base/twips.h"
#include "commands/about/frm_about.h"
#include "fake_registry.h"
#include "message_box_catcher.h"

namespace tavrimo {
namespace {

// Records each command line it is asked to start and answers with succeed. The tests can then see
// what the dialog would launch without starting a process.
class RecordingLauncher : public ProcessLauncher {
public:
    bool StartCommandLine(const QString& commandLine) override
    {
        started << commandLine;
        // Lets a test make the start fail, which must also lead to the unavailable message.
        return succeed;
    }
    QStringList started;
    bool succeed = true;
};

// The message expected whenever System Info cannot be started.
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

}  // namespace

// QtTest runs each private slot as a test, calling init before each one. Slots ending in _data
// supply the rows for the slot of the same name.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void isAFixedDialogWithOnlyACloseButton();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void labelsShowTitleVersionAndCredits_data();
    void labelsShowTitleVersionAndCredits();
    void lineIsAGrayRule();
    void textsFitTheirPlacesInTheBoxesFont();
    void showsTheLogo();
    void okHasTheFocusAndTabGoesOkSysInfoPicture();
    void closesLikeOk_data();
    void closesLikeOk();
    void execIsModalOverItsOwnerAndReturnsWhenClosed();

    void sysInfoFollowsTheRegistry_data();
    void sysInfoFollowsTheRegistry();
    void sysInfoFailureInsideTheRegistryShowsTheMessage();
    void eachSysInfoPressStartsAnotherInstance();

private:
    // Passed to every frmAbout built here. Tests fill it before building the dialog.
    test::FakeRegistry registry_;
    RecordingLauncher launcher_;
};

void AboutDialogTest::init()
{
    // Makes message boxes Qt's own widget dialogs rather than native ones.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // Fresh fakes for each test, so values, recorded starts and open/close counts do not carry
    // over.
    registry_ = test::FakeRegistry();
    launcher_ = RecordingLauncher();
}

void AboutDialogTest::isAFixedDialogWithOnlyACloseButton()
{
    frmAbout dialog(nullptr, registry_, launcher_);
    QCOMPARE(dialog.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Tavrimo"));

    // The designed client size of 6600 by 2490 twips, in pixels for the dialog's screen. Setting
    // the minimum and maximum to it leaves the dialog fixed.
    const QSize client(TwipsToPixels(6600, &dialog), TwipsToPixels(2490, &dialog));
    QCOMPARE(dialog.size(), client);
    QCOMPARE(dialog.minimumSize(), client);
    QCOMPARE(dialog.maximumSize(), client);
    QVERIFY(!dialog.isSizeGripEnabled());

    const Qt::WindowFlags flags = dialog.windowFlags();
    // Only the window type bits are compared. Qt::Dialog means no taskbar entry of its own.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);  // a dialog: no taskbar entry of its own
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
}

void AboutDialogTest::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    // Positions and sizes in twips as designed. They are converted at compare time, so the test
    // holds at any screen density.
    QTest::addColumn<QRectF>("twips");

    QTest::newRow("picIcon") << "picIcon" << QRectF(240, 120, 1860, 1185);
    QTest::newRow("lblTitle") << "lblTitle" << QRectF(2160, 120, 4095, 480);
    QTest::newRow("lblVersion") << "lblVersion" << QRectF(2160, 390, 4095, 225);
    QTest::newRow("lblDescription") << "lblDescription" << QRectF(2160, 645, 4095, 645);
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRectF(255, 1680, 4470, 465);
    QTest::newRow("cmdOK") << "cmdOK" << QRectF(4920, 1545, 1467, 345);
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRectF(4920, 1995, 1452, 345);
}

void AboutDialogTest::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRectF, twips);

    frmAbout dialog(nullptr, registry_, launcher_);
    const QWidget* control = dialog.findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget(), &dialog);
    // TwipsRect converts all four numbers against the same dialog, so both rectangles use the same
    // density.
    QCOMPARE(control->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height(), &dialog));
}

void AboutDialogTest::labelsShowTitleVersionAndCredits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("black");  // false: the default text colour
    QTest::addColumn<bool>("wordWrap");

    QTest::newRow("title") << "lblTitle"
                           << "Tavrimo" << true << false;
    QTest::newRow("version") << "lblVersion"
                             << "Version " TAVRIMO_PROJECT_VERSION << false << false;
    QTest::newRow("description")
        << "lblDescription"
        << "Tavrimo allows you to create scripts for animating your name in Return To Castle Wolfenstein." << true
        << true;
    QTest::newRow("credits") << "lblDisclaimer"
                             << "Coding: Tavrimo Devs. Graphics: Tavrimo Art." << true << true;
}

void AboutDialogTest::labelsShowTitleVersionAndCredits()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, black);
    QFETCH(bool, wordWrap);

    frmAbout dialog(nullptr, registry_, launcher_);
    const QLabel* label = dialog.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->wordWrap(), wordWrap);
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    if (black) {
        // Black is checked for both the active and the inactive palette, so the label stays black
        // when the dialog loses focus.
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(label->palette().color(QPalette::Inactive, QPalette::WindowText), QColor(0, 0, 0));
    } else {
        QCOMPARE(label->palette().color(QPalette::WindowText), dialog.palette().color(QPalette::WindowText));
        // The default colour must be inherited, not set explicitly on the label.
        QVERIFY(!label->palette().isBrushSet(QPalette::Active, QPalette::WindowText));
    }
}

// In the main window's boxes' font, each text is whole inside its label or
// button, and no text or the logo is drawn over another.
void AboutDialogTest::textsFitTheirPlacesInTheBoxesFont()
{
    frmAbout dialog(nullptr, registry_, launcher_);
    // The dialog uses the font given by BoxFont, which its labels and buttons use for their
    // metrics.
    QCOMPARE(dialog.font(), BoxFont());
    dialog.show();
    // Showing the dialog and waiting for it settles the label geometry before it is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<QPair<QString, QRect>> drawn;
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
        const auto* label = dialog.findChild<QLabel*>(name);
        QVERIFY2(label && !label->text().isEmpty(), name);
        const QFontMetrics metrics(label->font());
        // The width is that of the label, so the text wraps as it would there. The height of 10000
        // is large enough not to limit the measured height.
        const QRect text = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        QVERIFY2(text.width() <= label->width() && text.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2x%3 in %4x%5")
                                .arg(name)
                                .arg(text.width())
                                .arg(text.height())
                                .arg(label->width())
                                .arg(label->height())));
        // Moved into dialog coordinates so that rectangles from different labels can be compared.
        drawn.append({QString::fromLatin1(name), text.translated(label->pos())});
    }
    const auto* logo = dialog.findChild<QLabel*>("picIcon");
    // The logo's area uses the pixmap's device-independent size, which matches the text
    // rectangles' units.
    drawn.append({QStringLiteral("the logo"), QRect(logo->pos(), logo->pixmap().deviceIndependentSize().toSize())});
    // Checks every pair once, so each of the five areas is tested against the others.
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j)
            QVERIFY2(!drawn[i].second.intersects(drawn[j].second),
                     qPrintable(drawn[i].first + QStringLiteral(" is drawn over ") + drawn[j].first));
    for (const char* name : {"cmdOK", "cmdSysInfo"}) {
        const auto* button = dialog.findChild<QPushButton*>(name);
        QString text = button->text();
        // '&' only marks the mnemonic. It is removed before measuring, and TextShowMnemonic
        // measures the text without it.
        text.remove(QLatin1Char('&'));
        const QSize need = button->fontMetrics().size(Qt::TextShowMnemonic, text);
        // Leaves more than 4 pixels of room in both directions for the button's frame.
        QVERIFY2(need.width() < button->width() - 4 && need.height() < button->height() - 4, name);
    }
}

void AboutDialogTest::lineIsAGrayRule()
{
    frmAbout dialog(nullptr, registry_, launcher_);
    const QFrame* line = dialog.findChild<QFrame*>("Line1");
    QVERIFY(line);
    // The rule runs from 225 to 6360 twips across, at 1350 twips down, and is 1 pixel tall.
    const int left = TwipsToPixels(225, &dialog);
    const int right = TwipsToPixels(6360, &dialog);
    QCOMPARE(line->geometry(), QRect(left, TwipsToPixels(1350, &dialog), right - left, 1));

    // grab renders the frame off screen. It is not const, hence the cast.
    const QImage drawn = const_cast<QFrame*>(line)->grab().toImage();
    // Both end pixels are grey (128, 128, 128), so the rule is drawn across its full width.
    QCOMPARE(drawn.pixelColor(0, 0), QColor(128, 128, 128));
    QCOMPARE(drawn.pixelColor(drawn.width() - 1, 0), QColor(128, 128, 128));
}

void AboutDialogTest::showsTheLogo()
{
    frmAbout dialog(nullptr, registry_, launcher_);
    const QLabel* picture = dialog.findChild<QLabel*>("picIcon");
    QVERIFY(picture);
    // The logo's pixmap size in pixels.
    QCOMPARE(picture->pixmap().size(), QSize(124, 79));
}

void AboutDialogTest::okHasTheFocusAndTabGoesOkSysInfoPicture()
{
    frmAbout dialog(nullptr, registry_, launcher_);
    dialog.show();
    // Keyboard focus exists only once the window is active, so the focus checks wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    QWidget* ok = dialog.findChild<QWidget*>("cmdOK");
    QCOMPARE(QApplication::focusWidget(), ok);
    // After the picture, Tab wraps round to OK, closing the cycle.
    const QStringList expected{"cmdSysInfo", "picIcon", "cmdOK"};
    for (const QString& next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void AboutDialogTest::closesLikeOk_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter, focus on OK") << "enter";
    QTest::newRow("Enter, focus elsewhere: OK is the default") << "enter-on-picture";
    QTest::newRow("Esc: OK is the cancel button") << "esc";
    QTest::newRow("title bar close button") << "close";
}

void AboutDialogTest::closesLikeOk()
{
    QFETCH(QString, how);

    frmAbout dialog(nullptr, registry_, launcher_);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* ok = dialog.findChild<QPushButton*>("cmdOK");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // Every way of closing must behave as one OK click: exactly one clicked signal.
    QSignalSpy pressed(ok, &QPushButton::clicked);

    if (how == "click") {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else if (how == "enter") {
        QTest::keyClick(ok, Qt::Key_Return);
    } else if (how == "enter-on-picture") {
        QWidget* picture = dialog.findChild<QWidget*>("picIcon");
        picture->setFocus();
        QCOMPARE(QApplication::focusWidget(), picture);
        QTest::keyClick(picture, Qt::Key_Return);
    } else if (how == "esc") {
        // Sent to whatever holds focus. The dialog's cancel button handles Escape.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        // close returns true only if the close was accepted.
        QVERIFY(dialog.close());
    }

    QCOMPARE(pressed.count(), 1);
    QVERIFY(!dialog.isVisible());
    // No way of closing the dialog starts System Info.
    QVERIFY(launcher_.started.isEmpty());
}

void AboutDialogTest::execIsModalOverItsOwnerAndReturnsWhenClosed()
{
    QWidget owner;
    owner.setGeometry(100, 120, 900, 700);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    frmAbout dialog(&owner, registry_, launcher_);
    bool sawModal = false;
    QPoint centre;
    // A zero-delay timer fires inside exec's event loop, once the dialog is up. There it can see
    // the dialog as the active modal widget, note its position and close it with Escape. Without
    // the timer, exec would block the test.
    QTimer::singleShot(0, &dialog, [&] {
        sawModal = QApplication::activeModalWidget() == &dialog && dialog.isModal();
        centre = dialog.geometry().center();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // Returns only when the Escape sent above closes the dialog.
    dialog.exec();

    QVERIFY(sawModal);
    QCOMPARE(dialog.parentWidget(), &owner);
    QVERIFY(!dialog.isVisible());
    const QPoint ownerCentre = owner.geometry().center();
    // The dialog's centre must lie within 4 pixels (Manhattan distance) of its owner's centre.
    QVERIFY2((centre - ownerCentre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("dialog centre %1,%2, owner centre %3,%4")
                            .arg(centre.x())
                            .arg(centre.y())
                            .arg(ownerCentre.x())
                            .arg(ownerCentre.y())));
}

void AboutDialogTest::sysInfoFollowsTheRegistry_data()
{
    QTest::addColumn<QString>("location1");  // none, text, binary, number, key-only
    QTest::addColumn<QString>("location1Text");
    QTest::addColumn<QString>("location2");  // none, with-program, without-program
    QTest::addColumn<bool>("launchSucceeds");
    QTest::addColumn<QString>("expectedStart");  // empty: nothing started; <dir> is location 2's folder
    QTest::addColumn<bool>("expectMessage");

    // A text value at location 1 is started exactly as written: even naming no file, with
    // arguments, and whatever location 2 holds. Location 2 is used only when location 1 has no
    // value. The folder's MSINFO32.EXE is then started if the file exists. A value of another
    // type, empty text, no program, or a failed start shows the message.
    QTest::newRow("location 1") << "text"
                                << "/usr/bin/hardinfo"
                                << "none" << true << "/usr/bin/hardinfo" << false;
    QTest::newRow("location 1 used as it is, even naming no file")
        << "text"
        << "/nonexistent/MSINFO32.EXE"
        << "with-program" << false << "/nonexistent/MSINFO32.EXE" << true;
    QTest::newRow("location 1 with arguments, passed unchanged") << "text"
                                                                 << "info.exe /report"
                                                                 << "none" << true << "info.exe /report" << false;
    QTest::newRow("location 2 holds the program") << "none"
                                                  << ""
                                                  << "with-program" << true << "<dir>/MSINFO32.EXE" << false;
    QTest::newRow("location 1 key without the value falls to location 2")
        << "key-only"
        << ""
        << "with-program" << true << "<dir>/MSINFO32.EXE" << false;
    QTest::newRow("location 2 without the program") << "none"
                                                    << ""
                                                    << "without-program" << true << "" << true;
    QTest::newRow("location 1 of another type: found, but no path") << "binary"
                                                                    << ""
                                                                    << "with-program" << true << "" << true;
    QTest::newRow("location 1 a number: started, fails") << "number"
                                                         << ""
                                                         << "none" << false << "7" << true;
    QTest::newRow("location 1 empty text") << "text"
                                           << ""
                                           << "with-program" << true << "" << true;
    QTest::newRow("nothing registered") << "none"
                                        << ""
                                        << "none" << true << "" << true;
}

void AboutDialogTest::sysInfoFollowsTheRegistry()
{
    QFETCH(QString, location1);
    QFETCH(QString, location1Text);
    QFETCH(QString, location2);
    QFETCH(bool, launchSucceeds);
    QFETCH(QString, expectedStart);
    QFETCH(bool, expectMessage);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Both locations are read under the local machine root.
    const auto root = RegistryRoot::LocalMachine;
    if (location1 == "text")
        registry_.SetText(root, kSysInfoPathKey, kSysInfoPathValue, location1Text.toLocal8Bit());
    else if (location1 == "binary")
        registry_.Set(root, kSysInfoPathKey, kSysInfoPathValue, {3, QByteArray("\x01\x02", 2)});
    else if (location1 == "number")
        registry_.Set(root, kSysInfoPathKey, kSysInfoPathValue, {kRegDword, QByteArray("\x07\0\0\0", 4)});
    else if (location1 == "key-only")
        registry_.AddKey(root, kSysInfoPathKey);
    // Location 2 holds the temporary folder's path, with or without the program inside it.
    if (location2 != "none")
        registry_.SetText(root, kSysInfoFolderKey, kSysInfoFolderValue, folder.path().toLocal8Bit());
    if (location2 == "with-program") {
        // An empty file is enough. Only its presence in the folder is needed.
        QFile program(folder.filePath(QStringLiteral("MSINFO32.EXE")));
        QVERIFY(program.open(QIODevice::WriteOnly));
    }
    launcher_.succeed = launchSucceeds;
    // Turns the "<dir>/" placeholder into the folder's path with the native separator, as the
    // dialog builds it.
    expectedStart.replace(QStringLiteral("<dir>/"), folder.path() + QDir::separator());

    frmAbout dialog(nullptr, registry_, launcher_);
    dialog.show();
    // Created after the dialog is shown and before the click, so it catches the box the click
    // opens.
    test::MessageBoxCatcher catcher;
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);

    // At most one start for a single press, and none when the row expects an empty start.
    QCOMPARE(launcher_.started, expectedStart.isEmpty() ? QStringList{} : QStringList{expectedStart});
    QCOMPARE(catcher.caught().size(), expectMessage ? 1 : 0);
    if (expectMessage) {
        const test::CaughtMessageBox& box = catcher.caught().first();
        QCOMPARE(box.text, kUnavailable);
        QCOMPARE(box.title, QStringLiteral("Tavrimo"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
    }
    // The dialog stays open after System Info whether or not it started.
    QVERIFY(dialog.isVisible());
    // Every registry key opened during the press has also been closed, including on the paths that
    // show the message.
    QCOMPARE(registry_.closed, registry_.opened);
}

void AboutDialogTest::sysInfoFailureInsideTheRegistryShowsTheMessage()
{
    // Opening any key throws inside the fake. The dialog must turn that into the same message and
    // start nothing.
    registry_.throwOnOpen = true;
    frmAbout dialog(nullptr, registry_, launcher_);
    dialog.show();
    test::MessageBoxCatcher catcher;
    QTest::mouseClick(dialog.findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);

    QVERIFY(launcher_.started.isEmpty());
    QCOMPARE(catcher.caught().size(), 1);
    QCOMPARE(catcher.caught().first().text, kUnavailable);
    QVERIFY(dialog.isVisible());
}

void AboutDialogTest::eachSysInfoPressStartsAnotherInstance()
{
    registry_.SetText(RegistryRoot::LocalMachine, kSysInfoPathKey, kSysInfoPathValue, "/usr/bin/hardinfo");
    frmAbout dialog(nullptr, registry_, launcher_);
    dialog.show();
    auto* sysInfo = dialog.findChild<QPushButton*>("cmdSysInfo");
    // The '&' gives the button the mnemonic Alt+S.
    QCOMPARE(sysInfo->text(), QStringLiteral("&System Info..."));
    QTest::mouseClick(sysInfo, Qt::LeftButton);
    QTest::mouseClick(sysInfo, Qt::LeftButton);
    // Two presses start two programs. Nothing checks for one already running.
    QCOMPARE(launcher_.started, (QStringList{"/usr/bin/hardinfo", "/usr/bin/hardinfo"}));
    QVERIFY(dialog.isVisible());
}

}  // namespace tavrimo

// QTEST_MAIN creates the application and runs every slot. The .moc include compiles the
// meta-object code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_MAIN(tavrimo::AboutDialogTest)
#include "about_dialog_test.moc"
