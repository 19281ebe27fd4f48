// The Effects menu and its dialog in the real window: each effect applied,
// saved and undone; the dialog's frame count, its refusal beyond the list's
// room, its hints and its live preview.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QUndoStack>
#include <algorithm>

#include "app/effects_dialog.h"
#include "app_test_support.h"
#include "colour/coded_name.h"
#include "colour/game_name_check.h"

using namespace tavrimo;
namespace fs = std::filesystem;

namespace {

// "spnWindow=5", "txtColours=13", "cboHighlight=Yellow": a control of the
// dialog set as a player would.
void SetControl(QWidget& dialog, const QString& setting)
{
    // The name is everything before the first '=', and the value is everything after it, so a
    // value that holds another '=' is kept whole.
    const QString name = setting.section('=', 0, 0);
    const QString value = setting.section('=', 1);
    // The lookup tries a spin box, then a line edit, then a combo box, and sets the first child
    // found with that object name; a combo box is set by its shown text.
    if (auto* count = dialog.findChild<QSpinBox*>(name))
        count->setValue(value.toInt());
    else if (auto* text = dialog.findChild<QLineEdit*>(name))
        text->setText(value);
    else if (auto* choice = dialog.findChild<QComboBox*>(name))
        choice->setCurrentIndex(choice->findText(value));
    else
        QFAIL(qPrintable("no control " + name));
}

// Collects the text after each "set name " up to the next CR LF, in file order. For example, "set
// name ^7first\r\n" gives "^7first". The 9 is the length of "set name ", and each new search
// starts one byte past the last match.
std::vector<std::string> ScriptNames(const fs::path& script)
{
    std::vector<std::string> names;
    std::string bytes = test::ReadBytes(script);
    for (std::size_t at = bytes.find("set name "); at != std::string::npos; at = bytes.find("set name ", at + 1))
        names.push_back(bytes.substr(at + 9, bytes.find("\r\n", at) - at - 9));
    return names;
}

}  // namespace

// Every test function runs against a main window that init opens and cleanup closes, while the
// settings stay pointed at one temporary folder for the whole run.
class EffectsWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    test::ShownWindow shown_;

    frmMain& window() { return shown_.window(); }
    const test::Controls& ui() const { return shown_.ui(); }

    // The test fails if the window will not show the coded name; the delay goes into the delay box
    // as typed.
    void Compose(const char* codedName, const char* delay)
    {
        QVERIFY(window().ShowCodedName(codedName));
        ui().rtDelay->SetText(QString::fromLatin1(delay));
    }

    // Opens the effect's dialog from its menu item, sets it up and presses
    // its OK button (or Cancel), noting what the dialog said.
    QString Apply(const char* menuItem, const QStringList& settings, bool ok = true)
    {
        // This stays empty if no effects dialog appears; modals of any other type are ignored by
        // the watcher.
        QString said;
        test::ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmEffects*>(modal);
            if (!dialog)
                return;
            for (const QString& setting : settings)
                SetControl(*dialog, setting);
            // The frame count text is read after every setting is made, so it reflects those
            // settings and not the defaults.
            said = dialog->findChild<QLabel*>("lblFrames")->text();
            // The button press is queued so that it runs from the dialog's own event loop after
            // the watcher returns, not from inside the watcher.
            QMetaObject::invokeMethod(
                dialog,
                [dialog, ok] {
                    // A disabled OK does nothing: then Cancel.
                    if (ok)
                        dialog->findChild<QPushButton*>("cmdOK")->click();
                    // This catches both a Cancel request and an OK that stayed disabled or left
                    // the dialog open, so the triggered action is never left waiting on an open
                    // dialog.
                    if (dialog->isVisible())
                        dialog->reject();
                },
                Qt::QueuedConnection);
        });
        window().findChild<QAction*>(QLatin1String(menuItem))->trigger();
        return said;
    }

private slots:
    // The settings are isolated once, before the first window opens; settingsDir_ is a member, so
    // the folder lasts as long as the test object.
    void initTestCase() { test::IsolateSettings(settingsDir_); }
    void init() { QVERIFY(shown_.open()); }
    void cleanup() { shown_.close(); }

    // Each _data function fills a table, and QtTest runs the matching function once for each of
    // its rows.
    void effect_appliedSavedAndUndoneInOneStep_data();
    void effect_appliedSavedAndUndoneInOneStep();
    void dialog_refusesMoreFramesThanTheListHasRoomFor();
    void dialog_cancelledAddsNothing();
    void dialog_remembersWhatWasApplied();
    void dialog_saysWhatTheGameChanges();
    void dialog_playsTheFramesWithTheWindowsStepping();
    void menu_hasAnItemForEachEffect();
    void dialog_checksItsDelayAsTheWindowAndSave_data();
    void dialog_checksItsDelayAsTheWindowAndSave();
    void dialog_saysHowManyFramesTheGameChanges_data();
    void dialog_saysHowManyFramesTheGameChanges();
    void dialog_offersWhatFits_data();
    void dialog_offersWhatFits();
    void dialog_showsEveryLineAndEachLetterOnce_data();
    void dialog_showsEveryLineAndEachLetterOnce();
};

// The names column holds the effect's frames only. The hand-added "^7first" frame is prepended
// when the script is compared. Three colour digits give 3 rainbow frames, and a blink repeat of 2
// gives 4 frames that alternate White (^7) with the name's own ^4. "^1Big ^2Bob" has 7 characters
// but makes 6 typewriter frames, because the space gets no frame of its own.
void EffectsWindowTest::effect_appliedSavedAndUndoneInOneStep_data()
{
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("names");  // the effect's set name lines, after one frame added by hand
    QTest::addColumn<QString>("said");

    QTest::newRow("rainbow cycle") << "mnuEffectsRainbowCycle"
                                   << "^1Bob" << QStringList{"txtColours=132"}
                                   << QStringList{"^2B^1o^3b", "^3B^2o^1b", "^1B^3o^2b"} << "This makes 3 frames.";
    QTest::newRow("wave") << "mnuEffectsWave"
                          << "^1Bob" << QStringList{"cboHighlight=Yellow", "cboDirection=Right to left"}
                          << QStringList{"^1Bo^3b", "^1B^3o^1b", "^3B^1ob", "^1Bob"} << "This makes 4 frames.";
    QTest::newRow("typewriter") << "mnuEffectsTypewriter"
                                << "^1Big ^2Bob" << QStringList{}
                                << QStringList{"^1B", "^1Bi", "^1Big", "^1Big ^2B", "^1Big ^2Bo", "^1Big ^2Bob"}
                                << "This makes 6 frames.";
    QTest::newRow("blink") << "mnuEffectsBlink"
                           << "^4Bob" << QStringList{"cboBlinkColour=White", "spnRepeat=2"}
                           << QStringList{"^7Bob", "^4Bob", "^7Bob", "^4Bob"} << "This makes 4 frames.";
    QTest::newRow("marquee") << "mnuEffectsMarquee"
                             << "^1Bob" << QStringList{"spnWindow=5", "spnGap=2"}
                             << QStringList{"^1ob ^7 ^1B", "^1b ^7 ^1Bo", "^7 ^1 Bob", "^1 Bob", "^1Bob"}
                             << "This makes 5 frames.";
}

void EffectsWindowTest::effect_appliedSavedAndUndoneInOneStep()
{
    QFETCH(QString, menuItem);
    QFETCH(QString, name);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, names);
    QFETCH(QString, said);

    // A frame added by hand with delay 50 comes first, so the effect's frames must follow an
    // existing frame and the count is 1 plus the effect's frames.
    Compose("^7first", "50");
    test::Click(window(), "addButton");
    Compose(name.toLatin1().constData(), "20");
    QCOMPARE(Apply(menuItem.toLatin1().constData(), settings), said);
    QCOMPARE(window().frameCount(), 1 + names.size());
    QVERIFY(test::ShownInStep(window()));
    // Frames are numbered from 1, and frame 1 is the hand-added one with delay 50, so the check
    // starts at 2.
    for (int i = 2; i <= window().frameCount(); ++i)
        QCOMPARE(window().frames().frame(i).delayText, std::string("20"));  // the delay box's delay

    test::TempDir game;
    // The game's configuration is placed beside the saved script before Save As runs.
    test::WriteBytes(game / "wolfconfig_mp.cfg", test::Fixture("wolfconfig_mp.cfg"));
    {
        // The watcher answers the file dialog with effect.cfg, and the empty message list shows
        // that Save as raised no message box.
        test::ModalWatcher watcher(test::AnswerFileDialog(QString::fromStdString((game / "effect.cfg").string())));
        test::Click(window(), "mnuFileSaveAs");
        QVERIFY(watcher.messages.isEmpty());
    }
    std::vector<std::string> expected{"^7first"};
    for (const QString& coded : names)
        expected.push_back(coded.toStdString());
    QCOMPARE(ScriptNames(game / "effect.cfg"), expected);

    // Undo takes the whole effect back in one step; Redo brings it again.
    QCOMPARE(window().findChild<QAction*>("mnuEditUndo")->text(),
             "&Undo " + window().findChild<QAction*>(menuItem)->text().remove('&').remove("..."));
    test::Click(window(), "mnuEditUndo");
    QCOMPARE(window().frameCount(), 1);
    QVERIFY(test::ShownInStep(window()));
    test::Click(window(), "mnuEditRedo");
    QCOMPARE(window().frameCount(), 1 + names.size());
    // After Redo, the last frame must again hold the effect's last name.
    QCOMPARE(CodedNameFromRtf(window().frames().frame(window().frameCount()).nameRtf).codedName,
             names.last().toStdString());

    // The frames are ordinary frames: picked and removed like any other.
    test::ClickLine(window(), 1);
    test::Click(window(), "removeButton");
    QCOMPARE(window().frameCount(), names.size());
}

void EffectsWindowTest::dialog_refusesMoreFramesThanTheListHasRoomFor()
{
    Compose("^1Bob", "10");
    // With 96 frames, the dialog reports room for 4 more, so the list holds 100 frames at most.
    for (int i = 0; i < 96; ++i)
        test::Click(window(), "addButton");
    // A refused effect must add no frame and no step to the undo history.
    const int changes = window().history().count();
    QCOMPARE(Apply("mnuEffectsRainbowCycle", {}),
             QStringLiteral("This makes 6 frames: too many, the list has room for 4 more."));
    QCOMPARE(window().frameCount(), 96);
    QCOMPARE(window().history().count(), changes);

    // Four colour digits make exactly 4 frames, which fills the list to 100. The blink that
    // follows, 6 frames by default, then finds room for 0.
    QCOMPARE(Apply("mnuEffectsRainbowCycle", {"txtColours=1324"}), QStringLiteral("This makes 4 frames."));
    QCOMPARE(window().frameCount(), 100);
    QCOMPARE(Apply("mnuEffectsBlink", {}),
             QStringLiteral("This makes 6 frames: too many, the list has room for 0 more."));
    QCOMPARE(window().frameCount(), 100);
}

void EffectsWindowTest::dialog_cancelledAddsNothing()
{
    Compose("^1Bob", "10");
    // The dialog still reports its count, but Cancel leaves both the frame list and the history
    // empty.
    QCOMPARE(Apply("mnuEffectsWave", {}, false), QStringLiteral("This makes 4 frames."));
    QCOMPARE(window().frameCount(), 0);
    QCOMPARE(window().history().count(), 0);

    Compose("", "10");  // no letters: nothing to make, OK stays off
    // OK is requested here, but it stays disabled, so the queued step in Apply falls back to
    // reject.
    QCOMPARE(Apply("mnuEffectsMarquee", {}),
             QStringLiteral("Type a name in the name box first: the effects work on its letters."));
    QCOMPARE(window().frameCount(), 0);
}

void EffectsWindowTest::dialog_remembersWhatWasApplied()
{
    Compose("^1Bob", "10");
    // Two colours with a repeat of 2 give 4 frames, and the list was empty, so frame 1 is the
    // first effect frame and carries the dialog's delay of 7.
    Apply("mnuEffectsRainbowCycle", {"txtColours=12", "spnRepeat=2", "txtDelay=7"});
    QCOMPARE(window().frameCount(), 4);
    QCOMPARE(window().frames().frame(1).delayText, std::string("7"));
    QString colours;
    // Reopening the same effect must show the colours and the delay that were last applied, read
    // here before the dialog is rejected.
    test::ModalWatcher watcher([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<frmEffects*>(modal)) {
            colours = dialog->findChild<QLineEdit*>("txtColours")->text() + '/'
                + dialog->findChild<QLineEdit*>("txtDelay")->text();
            QMetaObject::invokeMethod(
                dialog, [dialog] { dialog->reject(); }, Qt::QueuedConnection);
        }
    });
    window().findChild<QAction*>("mnuEffectsRainbowCycle")->trigger();
    QCOMPARE(colours, QStringLiteral("12/7"));
}

void EffectsWindowTest::dialog_saysWhatTheGameChanges()
{
    const ColouredText longName = ColouredTextFromCodedName("^1" + std::string(20, 'x'))->text;
    frmEffects dialog(longName, 100, DefaultEffectSettings(Effect::RainbowCycle), std::nullopt, false);
    const QString hints = dialog.findChild<QLabel*>("lblGameHints")->text();
    // The default rainbow makes 6 frames from this 20-letter name, and the hint must say the game
    // changes all 6.
    QVERIFY2(hints.startsWith("The game changes 6 of these frames: "), qPrintable(hints));
    QVERIFY2(hints.contains("35"), qPrintable(hints));  // 20 letters, each with its code, are cut

    // Light blue and pink are drawn in the game's own shades: no change worth a warning.
    frmEffects shortName(ColouredTextFromCodedName("^1Bob")->text, 100, DefaultEffectSettings(Effect::RainbowCycle),
                         std::nullopt, false);
    QCOMPARE(shortName.findChild<QLabel*>("lblGameHints")->text(), QString());
    // A name the game keeps, apart from its own shades, gives an empty hint and still allows the
    // frames to be added.
    QVERIFY(shortName.canAdd());
}

void EffectsWindowTest::dialog_playsTheFramesWithTheWindowsStepping()
{
    EffectSettings settings = DefaultEffectSettings(Effect::Typewriter);
    settings.delayText = "10";
    // The preview is run once without a pace and once with 125. The expected interval is 100 ms
    // without the pace and 40 ms with it.
    for (const std::optional<int> pace : {std::optional<int>(), std::optional<int>(125)}) {
        frmEffects dialog(ColouredTextFromCodedName("^2Abc")->text, 100, settings, pace, false);
        auto* preview = dialog.findChild<RichTextBox*>("rtPreview");
        auto* timer = dialog.findChild<QTimer*>("previewTimer");
        QStringList shown;
        for (int i = 0; i < 4; ++i) {
            // Emitting timeout directly steps the preview at once, without waiting for the timer
            // in real time.
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            shown << preview->Text();
            QCOMPARE(timer->interval(), pace ? 40 : 100);
        }
        // The fourth step wraps back to the first frame, so the preview loops over the three
        // frames.
        QCOMPARE(shown, (QStringList{"A", "Ab", "Abc", "A"}));
        // A change of a setting starts the preview again from the first frame.
        dialog.findChild<QComboBox*>("cboEffect")
            ->setCurrentIndex(dialog.findChild<QComboBox*>("cboEffect")->findText("Blink"));
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        // After the switch to Blink, the next step shows Blink's first frame: the single run
        // "1Abc", not the name's own colour 2.
        QCOMPARE(test::DigitRuns(preview->colouredText()), QStringLiteral("1Abc"));
    }
}

void EffectsWindowTest::menu_hasAnItemForEachEffect()
{
    auto* menu = window().findChild<QMenu*>("mnuEffects");
    // The menu must hold exactly one action per effect, with no others.
    QCOMPARE(menu->actions().size(), static_cast<qsizetype>(Effects().size()));
    for (const EffectDescriptor& effect : Effects()) {
        auto* item = window().findChild<QAction*>(QLatin1String(effect.menuName));
        QVERIFY2(item && menu->actions().contains(item), effect.menuName);
        // Each item opens the dialog on its own effect.
        QString chosen;
        // A new watcher is made on each pass and ends with it, so only the current item's dialog
        // is read.
        test::ModalWatcher watcher([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<frmEffects*>(modal)) {
                chosen = dialog->findChild<QComboBox*>("cboEffect")->currentText();
                QMetaObject::invokeMethod(
                    dialog, [dialog] { dialog->reject(); }, Qt::QueuedConnection);
            }
        });
        item->trigger();
        QCOMPARE(chosen, QString::fromLatin1(effect.title));
    }
}

// The dialog refuses a delay Save refuses, and gives any other delay the note
// the main window gives it in the delay box.
void EffectsWindowTest::dialog_checksItsDelayAsTheWindowAndSave_data()
{
    // The refused rows each hold a ';', a '//' or a '"'. Every other row, even a number that is
    // not valid, gets only the note the window gives.
    QTest::addColumn<QString>("delay");
    QTest::addColumn<bool>("saveRefuses");
    QTest::newRow("a further command") << "5;quit" << true;
    QTest::newRow("a comment") << "5//x" << true;
    QTest::newRow("a quotation mark") << "5\"" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("negative") << "-3" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("two words") << "1 2" << false;
    QTest::newRow("text") << "abc" << false;
    QTest::newRow("a fraction") << "7.5" << false;
    QTest::newRow("beyond int") << "99999999999" << false;
    QTest::newRow("plain") << "10" << false;
}

void EffectsWindowTest::dialog_checksItsDelayAsTheWindowAndSave()
{
    QFETCH(QString, delay);
    QFETCH(bool, saveRefuses);
    // The delay typed into the window's delay box produces the status tooltip that the dialog's
    // delay hint must match.
    Compose("^4Bob", delay.toLatin1().constData());  // the name the dialog makes its frames of
    const QString windowSays = ui().statusText->toolTip();

    EffectSettings settings = DefaultEffectSettings(Effect::Blink);
    settings.delayText = delay.toStdString();
    frmEffects dialog(ColouredTextFromCodedName("^4Bob")->text, 100, settings, std::nullopt, false);
    const QString dialogSays = dialog.findChild<QLabel*>("lblDelayHint")->text();
    // Blink's defaults make 6 frames whatever the delay is, refused or not.
    QCOMPARE(dialog.findChild<QLabel*>("lblFrames")->text(), QStringLiteral("This makes 6 frames."));
    QCOMPARE(dialog.canAdd(), !saveRefuses);
    QCOMPARE(dialog.findChild<QPushButton*>("cmdOK")->isEnabled(), !saveRefuses);
    if (saveRefuses)
        QVERIFY2(dialogSays.startsWith("Save refuses this delay"), qPrintable(dialogSays));
    else
        QCOMPARE(dialogSays, windowSays);
}

namespace {

// What the game does not keep of a frame, its own shades of colours aside.
bool GameChanges(const AnimationFrame& frame)
{
    // A frame counts as changed when the game keeps a different name, or when the check gives any
    // hint other than the game's own colours.
    const std::string coded = CodedNameFromRtf(frame.nameRtf).codedName;
    const GameNameReport report = CheckGameName(coded);
    return report.keptName != coded || std::any_of(report.hints.begin(), report.hints.end(), [](GameNameHint hint) {
               return hint != GameNameHint::GameColours;
           });
}

}  // namespace

// Every frame of every effect on long and odd names: the game keeps it as it
// is, or the dialog counts it among the frames the game changes.
void EffectsWindowTest::dialog_saysHowManyFramesTheGameChanges_data()
{
    // Every effect is crossed with every name, giving one row per pair, named by the effect's
    // title and the raw name bytes. One name ends in a Latin-1 byte and one has 35 letters.
    QTest::addColumn<int>("effect");
    QTest::addColumn<QByteArray>("name");
    const QByteArray names[] = {"^2Wolfenstein!",
                                "^1Bob",
                                "^1abcdefghijklmnopqrstuvwxyzABCDEFGHI",
                                "^4A   B   C   D   E   F   G",
                                "^1Caf\xE9",
                                "^1back\\slash",
                                "^3semi;colon",
                                "^1100%",
                                "^7a  b"};
    for (const EffectDescriptor& effect : Effects())
        for (const QByteArray& name : names)
            QTest::addRow("%s %s", effect.title, name.constData()) << static_cast<int>(effect.effect) << name;
}

void EffectsWindowTest::dialog_saysHowManyFramesTheGameChanges()
{
    QFETCH(int, effect);
    QFETCH(QByteArray, name);
    EffectSettings settings = DefaultEffectSettings(static_cast<Effect>(effect));
    // Every effect runs with a repeat of 1.
    settings.repeat = 1;
    frmEffects dialog(ColouredTextFromCodedName(name.toStdString())->text, 100, settings, std::nullopt, false);
    QVERIFY(!dialog.frames().empty());
    // The expected count comes from checking each frame the dialog built, and the hint must begin
    // with that number, or be empty when the number is 0.
    const auto changed = std::count_if(dialog.frames().begin(), dialog.frames().end(), GameChanges);
    const QString said = dialog.findChild<QLabel*>("lblGameHints")->text();
    if (changed == 0)
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.startsWith(QStringLiteral("The game changes %1 of these frames: ").arg(changed)),
                 qPrintable(said));
}

// What the dialog offers when the game would change frames, and the frames
// that follow from taking it.
void EffectsWindowTest::dialog_offersWhatFits_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("setting");  // set before the offer
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("offer");
    // This is left empty when the offer shortens the name instead of setting a spin box.
    QTest::addColumn<QString>("control");  // the control the offer sets, and its value
    QTest::newRow("rainbow: more letters per colour")
        << static_cast<int>(Effect::RainbowCycle) << QByteArray("^2Wolfenstein!") << ""
        << "cmdFitSetting"
        << "&Use 2 letters per colour"
        << "spnBand=2";
    QTest::newRow("rainbow: the name's beginning")
        << static_cast<int>(Effect::RainbowCycle) << QByteArray("^2Wolfenstein!") << ""
        << "cmdFitName"
        << "Use the &name's first 11 letters"
        << "";
    QTest::newRow("marquee: a narrower window")
        << static_cast<int>(Effect::Marquee) << QByteArray("^1a^2b^3c^4d^5e^6f^7g^1h^2i^3j^4k^5l") << "spnWindow=20"
        << "cmdFitSetting"
        << "&Use a window of 11"  // 11 letters, each with its code: 33 bytes
        << "spnWindow=11";
    QTest::newRow("typewriter: letters the game removes")
        << static_cast<int>(Effect::Typewriter) << QByteArray("^1Caf\xE9s") << ""
        << "cmdFitName"
        << "Use the &name's first 3 letters"
        << "";
}

void EffectsWindowTest::dialog_offersWhatFits()
{
    QFETCH(int, effect);
    QFETCH(QByteArray, name);
    QFETCH(QString, setting);
    QFETCH(QString, button);
    QFETCH(QString, offer);
    QFETCH(QString, control);
    frmEffects dialog(ColouredTextFromCodedName(name.toStdString())->text, 100,
                      DefaultEffectSettings(static_cast<Effect>(effect)), std::nullopt, false);
    // The dialog is shown so that isVisible on its offer buttons reflects whether they are really
    // shown.
    dialog.show();
    if (!setting.isEmpty())
        SetControl(dialog, setting);
    QVERIFY(dialog.findChild<QLabel*>("lblGameHints")->text().startsWith("The game changes"));
    auto* offered = dialog.findChild<QPushButton*>(button);
    QVERIFY(offered->isVisible());
    QCOMPARE(offered->text(), offer);
    // After the offer is taken, the hint must clear, every frame must pass the game check, and
    // both offer buttons must hide.
    offered->click();
    if (!control.isEmpty())
        QCOMPARE(dialog.findChild<QSpinBox*>(control.section('=', 0, 0))->value(), control.section('=', 1).toInt());
    QCOMPARE(dialog.findChild<QLabel*>("lblGameHints")->text(), QString());
    QVERIFY(!dialog.frames().empty());
    for (const AnimationFrame& frame : dialog.frames())
        QVERIFY2(!GameChanges(frame), CodedNameFromRtf(frame.nameRtf).codedName.c_str());
    QVERIFY(!dialog.findChild<QPushButton*>("cmdFitSetting")->isVisible());
    QVERIFY(!dialog.findChild<QPushButton*>("cmdFitName")->isVisible());
}

// Each effect's dialog, in the normal font and in a font twice as large (as
// a doubled scale lays it out): no wrapped text is cut, and each mnemonic
// letter shown belongs to one control, which it reaches.
void EffectsWindowTest::dialog_showsEveryLineAndEachLetterOnce_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2})
        for (const EffectDescriptor& effect : Effects())
            for (const char* name : {"^1Bob", "", "^2Wolfenstein!"})
                QTest::addRow("%s x%d '%s'", effect.title, scale, name)
                    << static_cast<int>(effect.effect) << QByteArray(name) << scale;
}

void EffectsWindowTest::dialog_showsEveryLineAndEachLetterOnce()
{
    QFETCH(int, effect);
    QFETCH(QByteArray, name);
    QFETCH(int, scale);
    EffectSettings settings = DefaultEffectSettings(static_cast<Effect>(effect));
    settings.delayText = "1";  // a delay note too
    // The font goes back however the test ends.
    const std::unique_ptr<const QFont, void (*)(const QFont*)> before(new QFont(QApplication::font()),
                                                                      [](const QFont* font) {
                                                                          QApplication::setFont(*font);
                                                                          delete font;
                                                                      });
    QFont font = *before;
    // The point size is multiplied by the scale: 1 keeps the font, and 2 doubles it.
    font.setPointSizeF(font.pointSizeF() * scale);
    QApplication::setFont(font);
    {
        frmEffects dialog(ColouredTextFromCodedName(name.toStdString())->text, 100, settings, std::nullopt, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Only visible, wrapped, non-empty labels are checked. Each must be at least as tall as
        // its text needs at its width, and must end inside the dialog.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty())
                continue;
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            QVERIFY2(label->geometry().bottom() < dialog.height(), qPrintable(label->text()));
        }
        QMap<QChar, QString> letters;
        // Only the first '&' counts, and a trailing '&' is ignored. Letters are lowercased, so
        // "&A" and "&a" clash.
        auto note = [&](const QString& text, QWidget* target) {
            const qsizetype at = text.indexOf('&');
            if (at < 0 || at + 1 >= text.size())
                return;
            const QChar letter = text.at(at + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(text + " and " + letters.value(letter)));
            letters.insert(letter, text);
            // A label's mnemonic must reach its buddy, and a button's must reach the button
            // itself; either target must be shown and able to take focus.
            QVERIFY2(target && target->isVisible() && target->focusPolicy() != Qt::NoFocus, qPrintable(text));
        };
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible())
                note(label->text(), label->buddy());
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isVisible())
                note(button->text(), button);
        // Alt and the colours' letter reaches the colours' digits.
        if (static_cast<Effect>(effect) == Effect::RainbowCycle) {
            // The dialog is activated first, because Alt shortcuts act only in the active window.
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), dialog.findChild<QLineEdit*>("txtColours"));
        }
    }
}

QTEST_MAIN(EffectsWindowTest)
#include "effects_window_test.moc"
