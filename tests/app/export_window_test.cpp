// File > Export Animation in the real window: the options dialog starts
// from the View menu, says what GIF does to short frames, and the picture
// chosen in the save dialog is written as the preview plays the frames.

#include <QCheckBox>
#include <QComboBox>

#include "app/export_dialog.h"
#include "app_test_support.h"
#include "decoded_animation.h"
#include "model/preview.h"
#include "script/game_profile.h"

using namespace tavrimo;

namespace {

// The first frame's top-left pixel is compared against these two colours. The data expect the dark
// one whenever the View menu's game colours are on or the dialog's background is set to 1, and
// grey otherwise.
const QColor kDark(24, 24, 24);
const QColor kGrey(192, 192, 192);

}  // namespace

class ExportWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    // init opens a fresh window before each test function and cleanup closes it, so frames and
    // View menu choices never carry over between rows.
    test::ShownWindow shown_;

    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() const { return shown_.ui(); }

    // Light blue, green, red and dark red; the second frame lasts 10 ms at
    // the preview's pace, and the game never sends it.
    void ComposeFourFrames()
    {
        // The delays are typed as text and scaled by the preview's pace. The WebP row expects 100,
        // 10, 60 and 40 ms from 10, 1, 6 and 4, so one unit is 10 ms there. The GIF row expects
        // 100, 70, 40 because the 10 ms frame is shorter than 20 ms and merges into the next one
        // (10 + 60).
        for (const auto& [name, delay] : {std::pair{"^5HHH", "10"}, {"^2MM", "1"}, {"^1WWWW", "6"}, {"^9HH", "4"}}) {
            QVERIFY(window().ShowCodedName(name));
            ui().rtDelay->SetText(QString::fromLatin1(delay));
            test::Click(window(), "addButton");
        }
    }

private slots:
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init() { QVERIFY(shown_.open()); }
    void cleanup() { shown_.close(); }

    void exports_data();
    void exports();
    void cancelledWritesNothing();
    void emptyListSaysSo();
};

void ExportWindowTest::exports_data()
{
    QTest::addColumn<bool>("viewGame");        // View > Game Colours and Game Pace
    QTest::addColumn<QStringList>("choices");  // "cboScale=1", "cboBackground=1", "chkGamePace"
    QTest::addColumn<int>("filter");           // 0: WebP, 1: GIF
    QTest::addColumn<QString>("note");         // what the dialog says of GIF
    QTest::addColumn<QString>("picture");      // the name typed is "wave"
    QTest::addColumn<QList<int>>("durationsMs");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<QString>("status");

    // The dialog shows this note whenever the preview's pace applies, even when the export is
    // WebP. Only the row that keeps the game's pace gets the other note.
    const QString merged = "As a GIF, 1 frame shorter than 20 ms goes into the next frame's time.";
    // Under the game's pace the second frame is never sent, so that row expects three frames of 5,
    // 3 and 2 game frames instead of four.
    const int gameFrame = GameFrameMs(DefaultMaxFps(GameProfile::Original));
    QTest::newRow("WebP, as the preview plays")
        << false << QStringList{} << 0 << merged << "wave.webp" << QList<int>{100, 10, 60, 40} << kGrey
        << "Exported 4 frames to wave.webp.";
    QTest::newRow("GIF, twice as large, on dark")
        << false << QStringList{"cboScale=1", "cboBackground=1"} << 1 << merged << "wave.gif" << QList<int>{100, 70, 40}
        << kDark << "Exported 3 frames to wave.gif. 1 frame shorter than 20 ms went into the next frame's time.";
    QTest::newRow("the View menu's game colours and pace")
        << true << QStringList{} << 0 << "As a GIF, every frame keeps its time."
        << "wave.webp" << QList<int>{5 * gameFrame, 3 * gameFrame, 2 * gameFrame} << kDark
        << "Exported 3 frames to wave.webp.";
    QTest::newRow("the game's pace turned off in the dialog")
        << true << QStringList{"chkGamePace"} << 0 << merged << "wave.webp" << QList<int>{100, 10, 60, 40} << kDark
        << "Exported 4 frames to wave.webp.";
}

void ExportWindowTest::exports()
{
    QFETCH(bool, viewGame);
    QFETCH(QStringList, choices);
    QFETCH(int, filter);
    QFETCH(QString, note);
    QFETCH(QString, picture);
    QFETCH(QList<int>, durationsMs);
    QFETCH(QColor, ground);
    QFETCH(QString, status);

    ComposeFourFrames();
    if (viewGame) {
        // Both View actions are triggered, so the dialog's two checkboxes and its background combo
        // are all expected to start at 1 instead of 0.
        window().findChild<QAction*>("mnuViewGameColours")->trigger();
        window().findChild<QAction*>("mnuViewGamePace")->trigger();
    }
    QTemporaryDir folder;
    QStringList defaults, filters;
    QString said;
    // The defaults are read before any choice is applied, so they show what the dialog opened with
    // and not what the row set.
    test::ModalWatcher watcher([&](QWidget* modal) {
        if (auto* options = qobject_cast<frmExport*>(modal)) {
            for (const char* name : {"chkGameColours", "chkGamePace"})
                defaults << QString::number(options->findChild<QCheckBox*>(name)->isChecked());
            defaults << QString::number(options->findChild<QComboBox*>("cboBackground")->currentIndex());
            for (const QString& choice : choices) {
                if (choice.contains('='))
                    options->findChild<QComboBox*>(choice.section('=', 0, 0))
                        ->setCurrentIndex(choice.section('=', 1).toInt());
                else
                    options->findChild<QCheckBox*>(choice)->click();
            }
            said = options->findChild<QLabel*>("lblGifNote")->text();
            // The click is queued, so it runs from the event loop after this callback has returned
            // instead of from inside it.
            QMetaObject::invokeMethod(
                options, [options] { options->findChild<QPushButton*>("cmdOK")->click(); }, Qt::QueuedConnection);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            filters = dialog->nameFilters();
            // Only the Qt-drawn dialog has the fileTypeCombo child that is looked up next.
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            // As a player picks the file type.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            // setCurrentIndex alone does not emit activated or textActivated. Emitting both makes
            // the dialog react as it would to a player's pick.
            types->setCurrentIndex(filter);
            emit types->activated(filter);
            emit types->textActivated(types->currentText());
            // The name typed has no suffix. The expected file is wave.webp or wave.gif, so the
            // suffix has to come from the type picked above.
            test::AnswerFileDialog(folder.filePath("wave"))(modal);
        }
    });
    window().findChild<QAction*>("mnuFileExportAnimation")->trigger();

    QCOMPARE(window().lastCommandFailure(), QString());
    const QString on = viewGame ? "1" : "0";
    QCOMPARE(defaults, (QStringList{on, on, on}));
    QCOMPARE(said, note);
    QCOMPARE(filters, (QStringList{"WebP pictures (*.webp)", "GIF pictures (*.gif)"}));
    // Hidden files are listed too, so any extra file written beside the picture makes this
    // comparison fail.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{picture});
    const test::DecodedAnimation decoded = test::DecodeAnimation(folder.filePath(picture));
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    QCOMPARE(QList<int>(decoded.durationsMs.begin(), decoded.durationsMs.end()), durationsMs);
    // A loop count of 0 means the animation repeats forever in both GIF and WebP.
    QCOMPARE(decoded.loopCount, 0);
    QCOMPARE(QColor(decoded.frames.front().pixel(0, 0)), ground);
    // contains is used because the status text may say more than the row's expected sentence.
    QVERIFY2(ui().statusText->text().contains(status), qPrintable(ui().statusText->text()));
}

void ExportWindowTest::cancelledWritesNothing()
{
    ComposeFourFrames();
    int fileDialogs = 0;
    test::ModalWatcher watcher([&](QWidget* modal) {
        // Rejecting the options dialog must end the command. Any other modal counted here would be
        // the file dialog, which must not open.
        if (auto* options = qobject_cast<frmExport*>(modal))
            QMetaObject::invokeMethod(
                options, [options] { options->reject(); }, Qt::QueuedConnection);
        else
            ++fileDialogs;
    });
    window().findChild<QAction*>("mnuFileExportAnimation")->trigger();
    QCOMPARE(fileDialogs, 0);
    QCOMPARE(window().lastCommandFailure(), QString());
}

void ExportWindowTest::emptyListSaysSo()
{
    int dialogs = 0;
    // The "no frames" message is gathered in watcher.messages without reaching the callback. The
    // zero count therefore shows that neither the options dialog nor the file dialog opened.
    test::ModalWatcher watcher([&](QWidget*) { ++dialogs; });
    window().findChild<QAction*>("mnuFileExportAnimation")->trigger();
    QCOMPARE(watcher.messages, QStringList{"There are no frames to export: add a frame first."});
    QCOMPARE(dialogs, 0);
}

QTEST_MAIN(ExportWindowTest)
#include "export_window_test.moc"
