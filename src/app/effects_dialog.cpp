/*
 * A modal dialog that turns the name from the name box into a run of animation frames by one of
 * the table's effects, plays them as a preview, and hands back the frames and the settings used.
 * Every control's change calls update(), which reads all the controls back through settings(),
 * remakes the frames into frames_, rewrites the frame count, the game check and the delay note,
 * and restarts the preview player. The constructor fills the controls with signals blocked through
 * showSettings, then runs update() once. showRows hides the rows the chosen effect does not read.
 * Add closes the dialog only when canAdd() holds, which also needs the frames to fit the room the
 * caller gave.
 */
#include "app/effects_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "app/accessibility.h"
#include "app/frame_box.h"
#include "app/game_hints.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/coded_name.h"
#include "colour/game_name_check.h"
#include "colour/name_document.h"
#include "colour/palette.h"
#include "script/save_refusal.h"

namespace tavrimo {
namespace {

// Typed colours and letter counts are capped at the game's longest name; repeats may reach the
// whole list's capacity.
constexpr int kMostLetters = static_cast<int>(kLongestGameName);
constexpr int kMostRepeats = FrameList::kCapacity;

// The colours' names as the help and the buttons' tooltips give them.
QString ColourName(ColourValue colour)
{
    // A colour missing from the palette gets an empty name, so its combo item shows only the
    // swatch.
    const PaletteColour* known = PaletteColourByValue(colour);
    return known ? ToQString(known->title) : QString();
}

QPixmap Swatch(ColourValue colour, int width, int height)
{
    QPixmap swatch(width, height);
    swatch.fill(ToQColor(colour));
    // The outline runs inside the pixmap: drawRect to width-1 and height-1 puts the right and
    // bottom edges on the last pixels, for example columns 0 to 15 of a 16-wide swatch.
    QPainter outline(&swatch);
    outline.setPen(Qt::black);
    outline.drawRect(0, 0, width - 1, height - 1);
    return swatch;
}

QString Frames(std::uint64_t count)
{
    return count == 1 ? QStringLiteral("1 frame") : QStringLiteral("%1 frames").arg(count);
}

QSpinBox* NewCount(QWidget* parent, const char* name, int least, int most)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(least, most);
    return box;
}

// The sentence for the first thing the game changes in a frame's name.
QString FirstChange(const ColouredText& frameName)
{
    // The frame is built with no delay, so only its name is checked. The GameColours hint is
    // passed over; when it is the only hint, or there are none, the closing sentence is used
    // instead.
    const std::string coded = CodedNameFromRtf(EffectFrame(frameName, {}).nameRtf).codedName;
    for (GameNameHint hint : CheckGameName(coded).hints)
        if (hint != GameNameHint::GameColours)
            return ToQString(std::string(HintSentence(hint)));
    return QStringLiteral("The game keeps another name.");
}

QString Shown(std::string_view found)
{
    // A line break is named in words; any other text found is quoted.
    return found == "\n" || found == "\r" ? QStringLiteral("a line break")
                                          : QStringLiteral("\"%1\"").arg(ToQString(std::string(found)));
}

}  // namespace

// room is how many more frames the list can take. gamePace and gameColours make the preview play
// as the main window's preview does. The order matters: controls first, then quiet settings, then
// one update() that makes the frames, then sizing.
frmEffects::frmEffects(const ColouredText& name, int room, const EffectSettings& settings, std::optional<int> gamePace,
                       bool gameColours, QWidget* parent)
    : QDialog(parent), name_(name), room_(room)
{
    setObjectName(QStringLiteral("frmEffects"));
    setWindowTitle(QStringLiteral("Effects"));
    player_.setGamePace(gamePace);
    player_.setGameColours(gameColours);
    createControls();
    showSettings(settings);
    update();
    adjustSize();
    // adjustSize() may give the wrapped labels the height they would have in a wider dialog;
    // growToContents() adds what they really need.
    growToContents();
}

frmEffects::~frmEffects() = default;

QComboBox* frmEffects::newColourBox(const char* name, bool withNamesColours)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    // The item with an invalid QVariant stands for keeping the name's colours; settings()
    // recognises it by isValid().
    if (withNamesColours)
        box->addItem(QStringLiteral("The name's own colours"), QVariant());
    for (ColourValue colour : EffectColours())
        box->addItem(QIcon(Swatch(colour, 16, 12)), ColourName(colour), QVariant::fromValue(colour));
    connect(box, &QComboBox::currentIndexChanged, this, &frmEffects::update);
    return box;
}

// A row whose label's letter takes the focus to `buddy`; shown for the
// effects that read `parameter` (0: for all).
QLabel* frmEffects::newRow(const QString& caption, QWidget* field, QWidget* buddy, unsigned parameter)
{
    // The label's mnemonic moves the focus to buddy, which can differ from the field, as with the
    // colour row.
    auto* label = new QLabel(caption, this);
    label->setBuddy(buddy);
    form_->addRow(label, field);
    // Rows given parameter 0 are never hidden by showRows.
    if (parameter != 0)
        parameterRows_.emplace_back(parameter, field);
    return label;
}

void frmEffects::createControls()
{
    auto* layout = new QVBoxLayout(this);

    effectCombo_ = new QComboBox(this);
    effectCombo_->setObjectName(QStringLiteral("cboEffect"));
    for (const EffectDescriptor& effect : Effects())
        effectCombo_->addItem(QString::fromLatin1(effect.title), static_cast<int>(effect.effect));
    descriptionLabel_ = new QLabel(this);
    descriptionLabel_->setObjectName(QStringLiteral("lblDescription"));
    descriptionLabel_->setWordWrap(true);
    // Gives the description a width of about sixty average characters before it wraps.
    descriptionLabel_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    // The rainbow's colours: digits as in the game's codes, typed or added by
    // clicking the colours in turn.
    colourRow_ = new QWidget(this);
    auto* colourLayout = new QVBoxLayout(colourRow_);
    colourLayout->setContentsMargins(0, 0, 0, 0);
    auto* digits = new QHBoxLayout;
    coloursEdit_ = new QLineEdit(colourRow_);
    coloursEdit_->setObjectName(QStringLiteral("txtColours"));
    coloursEdit_->setAccessibleName(QStringLiteral("Colours"));  // its label stands outside its row
    // Only the digits 1 to 7 and 9 can be typed, any number of them, none included; 8 and 0 are
    // kept out.
    coloursEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-79]*")), coloursEdit_));
    coloursEdit_->setMaxLength(kMostLetters);
    coloursEdit_->setToolTip(QStringLiteral("The colours in cycle order, as the digits of their codes (^1 to ^9; "
                                            "black, ^8, the game removes)"));
    colourSwatches_ = new QLabel(colourRow_);
    colourSwatches_->setObjectName(QStringLiteral("lblColourSwatches"));
    colourSwatches_->setAccessibleName(QStringLiteral("Colours chosen"));
    digits->addWidget(coloursEdit_);
    digits->addWidget(colourSwatches_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    for (ColourValue colour : EffectColours()) {
        auto* button = new QPushButton(colourRow_);
        // The digit names the button, for example cmdColour1, and is what a click inserts.
        const char digit = PaletteColourByValue(colour)->digit;
        button->setObjectName(QStringLiteral("cmdColour") + QLatin1Char(digit));
        button->setIcon(QIcon(Swatch(colour, 16, 12)));
        button->setToolTip(ColourName(colour));
        button->setAccessibleName(SpokenColour(*PaletteColourByValue(colour)));
        // Without focus, a click leaves the cursor in the digits box, and insert() puts the digit
        // at that cursor.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this,
                [this, digit] { coloursEdit_->insert(QString(QLatin1Char(digit))); });
        buttons->addWidget(button);
    }
    auto* clear = new QPushButton(QStringLiteral("Clear"), colourRow_);
    clear->setObjectName(QStringLiteral("cmdClearColours"));
    clear->setFocusPolicy(Qt::NoFocus);
    connect(clear, &QPushButton::clicked, coloursEdit_, &QLineEdit::clear);
    buttons->addWidget(clear);
    buttons->addStretch();
    colourLayout->addLayout(digits);
    colourLayout->addLayout(buttons);
    connect(coloursEdit_, &QLineEdit::textChanged, this, &frmEffects::update);

    // Band, width and window start from 1; the gap may be 0.
    bandSpin_ = NewCount(this, "spnBand", 1, kMostLetters);
    baseCombo_ = newColourBox("cboBase", true);
    highlightCombo_ = newColourBox("cboHighlight", false);
    widthSpin_ = NewCount(this, "spnWidth", 1, kMostLetters);
    blinkColourCombo_ = newColourBox("cboBlinkColour", false);
    windowSpin_ = NewCount(this, "spnWindow", 1, kMostLetters);
    gapSpin_ = NewCount(this, "spnGap", 0, kMostLetters);
    directionCombo_ = new QComboBox(this);
    directionCombo_->setObjectName(QStringLiteral("cboDirection"));
    directionCombo_->addItem(QStringLiteral("Left to right"), static_cast<int>(EffectDirection::LeftToRight));
    directionCombo_->addItem(QStringLiteral("Right to left"), static_cast<int>(EffectDirection::RightToLeft));
    repeatSpin_ = NewCount(this, "spnRepeat", 1, kMostRepeats);
    delayEdit_ = new QLineEdit(this);
    delayEdit_->setObjectName(QStringLiteral("txtDelay"));
    for (QSpinBox* count : {bandSpin_, widthSpin_, windowSpin_, gapSpin_, repeatSpin_})
        connect(count, &QSpinBox::valueChanged, this, &frmEffects::update);
    connect(directionCombo_, &QComboBox::currentIndexChanged, this, &frmEffects::update);
    connect(delayEdit_, &QLineEdit::textChanged, this, &frmEffects::update);
    // The rows are switched before update() so the layout matches the new effect when the dialog
    // is resized.
    connect(effectCombo_, &QComboBox::currentIndexChanged, this, [this] {
        showRows(settings().effect);
        update();
        adjustSize();  // another effect, other rows: the dialog fits them afresh
        growToContents();
    });

    // Each letter once among the rows an effect shows, the buttons' included.
    form_ = new QFormLayout;
    // Keeps each label beside its field rather than above it.
    form_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    newRow(QStringLiteral("&Effect:"), effectCombo_, effectCombo_, 0);
    form_->addRow(descriptionLabel_);
    newRow(QStringLiteral("C&olours:"), colourRow_, coloursEdit_, kColoursParameter);
    newRow(QStringLiteral("Letters &per colour:"), bandSpin_, bandSpin_, kBandParameter);
    newRow(QStringLiteral("&Base:"), baseCombo_, baseCombo_, kBaseParameter);
    newRow(QStringLiteral("&Highlight:"), highlightCombo_, highlightCombo_, kHighlightParameter);
    newRow(QStringLiteral("&Width:"), widthSpin_, widthSpin_, kWidthParameter);
    newRow(QStringLiteral("C&olour:"), blinkColourCombo_, blinkColourCombo_, kBlinkColourParameter);
    newRow(QStringLiteral("&Window:"), windowSpin_, windowSpin_, kWindowParameter);
    newRow(QStringLiteral("&Gap:"), gapSpin_, gapSpin_, kGapParameter);
    newRow(QStringLiteral("&Direction:"), directionCombo_, directionCombo_, kDirectionParameter);
    // The repeat row's label starts empty; showRows sets it for each effect. This row and the
    // delay row use parameter 0, so they are always shown.
    repeatLabel_ = newRow(QString(), repeatSpin_, repeatSpin_, 0);
    newRow(QStringLiteral("De&lay:"), delayEdit_, delayEdit_, 0);
    layout->addLayout(form_);

    auto* previewGroup = new FrameBox(QStringLiteral("Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    previewBox_ = new RichTextBox(previewGroup);
    previewBox_->setObjectName(QStringLiteral("rtPreview"));
    previewBox_->setReadOnly(true);
    previewBox_->setFocusPolicy(Qt::NoFocus);
    previewBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tall enough for one line of text plus 12 pixels. With both scroll bars off, the box shows a
    // single frame's name.
    previewBox_->setFixedHeight(fontMetrics().height() + 12);
    previewBox_->setSpokenText([this] {
        const int shown = player_.frameOnShow();
        // frameOnShow counts from 1; a value outside the made frames reads as no frame.
        if (shown < 1 || shown > frames_.frameCount())
            return QStringLiteral("No frame");
        return SpokenFrame(shown, frames_.frameCount(),
                           ToQString(CodedNameFromRtf(frames_.frame(shown).nameRtf).codedName));
    });
    previewBox_->setAccessibleName(QStringLiteral("Preview"));
    previewLayout->addWidget(previewBox_);
    layout->addWidget(previewGroup);

    framesLabel_ = new QLabel(this);
    framesLabel_->setObjectName(QStringLiteral("lblFrames"));
    framesLabel_->setWordWrap(true);
    gameHintsLabel_ = new QLabel(this);
    gameHintsLabel_->setObjectName(QStringLiteral("lblGameHints"));
    gameHintsLabel_->setWordWrap(true);
    // What fits the game, offered when the frames do not.
    fitSettingButton_ = new QPushButton(this);
    fitSettingButton_->setObjectName(QStringLiteral("cmdFitSetting"));
    connect(fitSettingButton_, &QPushButton::clicked, this, [this] {
        // When both a band and a window fit, the band is used, matching the button's text.
        if (fitBand_)
            bandSpin_->setValue(*fitBand_);
        else if (fitWindow_)
            windowSpin_->setValue(*fitWindow_);
    });
    fitNameButton_ = new QPushButton(this);
    fitNameButton_->setObjectName(QStringLiteral("cmdFitName"));
    connect(fitNameButton_, &QPushButton::clicked, this, [this] {
        // update() then remakes the frames from the shortened name_.
        if (fitLetters_)
            name_ = FirstLetters(name_, *fitLetters_);
        update();
    });
    auto* offers = new QHBoxLayout;
    offers->addWidget(fitSettingButton_);
    offers->addWidget(fitNameButton_);
    offers->addStretch();
    delayHintLabel_ = new QLabel(this);
    delayHintLabel_->setObjectName(QStringLiteral("lblDelayHint"));
    delayHintLabel_->setWordWrap(true);
    layout->addWidget(framesLabel_);
    layout->addWidget(gameHintsLabel_);
    layout->addLayout(offers);
    layout->addWidget(delayHintLabel_);
    layout->addStretch(1);  // room the dialog keeps from a longer text goes here

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    addButton_ = buttons_->button(QDialogButtonBox::Ok);
    addButton_->setObjectName(QStringLiteral("cmdOK"));
    addButton_->setText(QStringLiteral("&Add Frames"));
    cancelButton_ = buttons_->button(QDialogButtonBox::Cancel);
    cancelButton_->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        // An OK while a delay is refused, or with the frames beyond the room, leaves the dialog
        // open.
        if (canAdd())
            accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);

    previewTimer_ = new QTimer(this);
    previewTimer_->setObjectName(QStringLiteral("previewTimer"));
    previewTimer_->setSingleShot(true);
    connect(previewTimer_, &QTimer::timeout, this, &frmEffects::previewTimer_Timer);
    // The single-shot timer's timeout reaches the player through previewTimer_Timer.
    player_.playIn(*previewTimer_, *previewBox_);
}

// Filled quietly: the constructor's one update() then makes the frames once.
void frmEffects::showSettings(const EffectSettings& s)
{
    // The blockers last for the whole function, until after showRows. Their release sends no
    // signals, so update() does not run here.
    const QSignalBlocker blocks[]
        = {QSignalBlocker(effectCombo_), QSignalBlocker(coloursEdit_),      QSignalBlocker(bandSpin_),
           QSignalBlocker(baseCombo_),   QSignalBlocker(highlightCombo_),   QSignalBlocker(widthSpin_),
           QSignalBlocker(windowSpin_),  QSignalBlocker(blinkColourCombo_), QSignalBlocker(gapSpin_),
           QSignalBlocker(repeatSpin_),  QSignalBlocker(directionCombo_),   QSignalBlocker(delayEdit_)};
    effectCombo_->setCurrentIndex(effectCombo_->findData(static_cast<int>(s.effect)));
    QString digits;
    // Black and colours missing from the palette give no digit. For example, three colours with
    // black in the middle show as two digits.
    for (ColourValue colour : s.colours)
        if (const PaletteColour* known = PaletteColourByValue(colour); known && colour != kBlack)
            digits += QLatin1Char(known->digit);
    // A value that is not found selects the first item. For the base box that is the name's own
    // colours; for the others it is the first effect colour.
    auto choose = [](QComboBox* box, const QVariant& value) {
        const int index = box->findData(value);
        box->setCurrentIndex(index >= 0 ? index : 0);
    };
    coloursEdit_->setText(digits);
    bandSpin_->setValue(s.band);
    // keepColours is passed as an invalid QVariant so that it matches the item for the name's own
    // colours.
    choose(baseCombo_, s.keepColours ? QVariant() : QVariant::fromValue(s.base));
    choose(highlightCombo_, QVariant::fromValue(s.highlight));
    widthSpin_->setValue(s.width);
    choose(blinkColourCombo_, QVariant::fromValue(s.blinkColour));
    windowSpin_->setValue(s.window);
    gapSpin_->setValue(s.gap);
    directionCombo_->setCurrentIndex(directionCombo_->findData(static_cast<int>(s.direction)));
    repeatSpin_->setValue(s.repeat);
    delayEdit_->setText(ToQString(s.delayText));
    // The effect combo's signal is blocked, so its handler does not run here; the rows are set
    // directly.
    showRows(s.effect);
}

// Only the rows the effect reads are shown.
void frmEffects::showRows(Effect effect)
{
    const EffectDescriptor& descriptor = DescribeEffect(effect);
    for (const auto& [parameter, field] : parameterRows_)
        form_->setRowVisible(field, (descriptor.parameters & parameter) != 0);
    repeatLabel_->setText(QString::fromLatin1(descriptor.repeatLabel));
    descriptionLabel_->setText(QString::fromLatin1(descriptor.description));
}

EffectSettings frmEffects::settings() const
{
    EffectSettings s;
    s.effect = static_cast<Effect>(effectCombo_->currentData().toInt());
    // Digits with no palette colour are skipped. The validator already keeps most of them out.
    for (QChar digit : coloursEdit_->text())
        if (const PaletteColour* colour = PaletteColourByDigit(static_cast<char>(digit.unicode())))
            s.colours.push_back(colour->value);
    s.band = bandSpin_->value();
    // With the name's own colours chosen, base keeps EffectSettings' default.
    s.keepColours = !baseCombo_->currentData().isValid();
    if (!s.keepColours)
        s.base = baseCombo_->currentData().value<ColourValue>();
    s.highlight = highlightCombo_->currentData().value<ColourValue>();
    s.width = widthSpin_->value();
    s.blinkColour = blinkColourCombo_->currentData().value<ColourValue>();
    s.window = windowSpin_->value();
    s.gap = gapSpin_->value();
    s.direction = static_cast<EffectDirection>(directionCombo_->currentData().toInt());
    s.repeat = repeatSpin_->value();
    s.delayText = ToWindows1252(delayEdit_->text());
    return s;
}

// The delay must pass Save, there must be at least one frame, and there must be no more frames
// than room_.
bool frmEffects::canAdd() const { return !delayRefused_ && frames_.frameCount() > 0 && frames_.frameCount() <= room_; }

void frmEffects::update()
{
    const EffectSettings s = settings();
    // 14 pixels per colour, with at least one slot: three colours give a 42x12 strip, and none
    // gives a 14x12 transparent one. Each 12-wide swatch leaves a 2-pixel gap.
    QPixmap swatches(std::max<int>(1, static_cast<int>(s.colours.size())) * 14, 12);
    swatches.fill(Qt::transparent);
    {
        QPainter painter(&swatches);
        for (std::size_t i = 0; i < s.colours.size(); ++i)
            painter.drawPixmap(static_cast<int>(i) * 14, 0, Swatch(s.colours[i], 12, 12));
    }
    colourSwatches_->setPixmap(swatches);

    // Made up to the list's whole capacity, so the preview plays what would
    // not fit the room left.
    const EffectResult made = MakeEffect(name_, s, FrameList::kCapacity);
    // frames_ is rebuilt in full on every change, so it always matches the current settings.
    frames_.clear();
    for (const ColouredText& frameName : made.names)
        frames_.add(EffectFrame(frameName, s.delayText));
    // A negative room_ is shown as 0.
    const auto room = static_cast<std::uint64_t>(std::max(0, room_));
    // A missing colour is reported before missing letters, and no frames at all reads as a missing
    // name.
    if (made.refusal == EffectRefusal::NoColours)
        framesLabel_->setText(tr("Choose at least one colour."));
    else if (made.refusal == EffectRefusal::NoLetters || made.frameCount == 0)
        framesLabel_->setText(tr("Type a name in the name box first: the effects work on its letters."));
    else if (made.frameCount > room)
        framesLabel_->setText(
            tr("This makes %1: too many, the list has room for %2 more.").arg(Frames(made.frameCount)).arg(room));
    else
        framesLabel_->setText(tr("This makes %1.").arg(Frames(made.frameCount)));

    showGameCheck(s, made);
    // Set before canAdd() reads it on the next line.
    delayRefused_ = !showDelayCheck(s.delayText);
    addButton_->setEnabled(canAdd());
    player_.restart();
    growToContents();
}

// How many frames the game would change, and what would fit instead.
void frmEffects::showGameCheck(const EffectSettings& s, const EffectResult& made)
{
    const EffectGameCheck check = CheckEffectForGame(made.names);
    // Cleared on every change, so an offer left from earlier settings is never shown.
    fitBand_.reset();
    fitWindow_.reset();
    fitLetters_.reset();
    if (!check.ok()) {
        gameHintsLabel_->setText(tr("The game changes %1 of these frames: ").arg(check.changedFrames)
                                 + FirstChange(made.names[*check.firstChanged]));
        // Asks for a fit of at least one frame even when the list is full, with the longest name
        // as the letters' limit.
        const EffectFit fit = FitEffectForGame(name_, s, static_cast<std::size_t>(std::max(1, room_)), kMostLetters);
        fitBand_ = fit.band;
        fitWindow_ = fit.window;
        fitLetters_ = fit.letters;
    } else {
        gameHintsLabel_->clear();
    }
    gameHintsLabel_->setVisible(!check.ok());
    if (fitBand_)
        fitSettingButton_->setText(tr("&Use %1 letters per colour").arg(*fitBand_));
    else if (fitWindow_)
        fitSettingButton_->setText(tr("&Use a window of %1").arg(*fitWindow_));
    // The setting button shows when either fit exists; the name button is handled separately
    // below.
    fitSettingButton_->setVisible(fitBand_ || fitWindow_);
    if (fitLetters_)
        fitNameButton_->setText(
            tr("Use the &name's first %1").arg(*fitLetters_ == 1 ? tr("letter") : tr("%1 letters").arg(*fitLetters_)));
    fitNameButton_->setVisible(fitLetters_.has_value());
}

// The delay as Save and the main window take it: a delay Save would refuse
// adds nothing; a delay the game reads otherwise gets the note the frame
// list gives it. False when Save would refuse it.
bool frmEffects::showDelayCheck(const std::string& delayText)
{
    // Checked with an empty name, so only the delay can cause the problem.
    const FrameCheck saving = CheckFrameForSaving({}, delayText);
    if (saving.problem == FrameProblem::DelayRunsCommands) {
        delayHintLabel_->setText(tr("Save refuses this delay: the game would run what follows %1 as a command of its "
                                    "own. Type a number.")
                                     .arg(Shown(saving.found)));
        delayHintLabel_->show();
        return false;
    }
    // A frame whose name the game keeps as it is: only its delay is noted.
    const ColouredText plain{ColouredChar{'a', RgbColour(255, 255, 255)}};
    const QString note = FrameChangeNote(EffectFrame(plain, delayText));
    delayHintLabel_->setText(note);
    delayHintLabel_->setVisible(!note.isEmpty());
    return true;
}

// Grows, never shrinks, to show every line of the wrapped texts: the height
// adjustSize() gives them may be that of a wider dialog.
void frmEffects::growToContents()
{
    layout()->activate();
    // With word-wrapped labels the layout's height depends on the width, so it is asked at the
    // current width; otherwise sizeHint's height is used.
    const int wanted = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    // Never shrinks, so a shorter text leaves its room to the layout's final stretch.
    if (wanted > height())
        resize(width(), wanted);
}

void frmEffects::previewTimer_Timer() { player_.tick(); }

}  // namespace tavrimo
