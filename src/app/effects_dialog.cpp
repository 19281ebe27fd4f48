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

#include "app/frame_box.h"
#include "app/game_hints.h"
#include "app/preview_display.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/game_name_check.h"
#include "colour/palette.h"

namespace tavrimo {
namespace {

constexpr int kMostLetters = static_cast<int>(kLongestGameName);
constexpr int kMostRepeats = FrameList::kCapacity;

struct EffectText {
    Effect effect;
    const char* title;
    const char* repeatLabel;
    const char* description;
};

const EffectText kEffects[] = {
    {Effect::RainbowCycle, "Rainbow Cycle", "C&ycles:",
     "The colours run through the letters, one letter a frame, and come back to where they began. Every "
     "letter carries a colour code, and the game keeps 35 characters codes included: give a long name more "
     "letters per colour. The game draws light blue, pink and dark red as cyan, magenta and red."},
    {Effect::Wave, "Wave",
     "Swee&ps:", "A highlight sweeps across the name, a letter a frame, and leaves it in its base colours."},
    {Effect::Typewriter, "Typewriter", "T&imes:",
     "The name appears letter by letter, and the whole name stays in the game. A blank comes with the "
     "letter after it: the game shows none at the end of a name."},
    {Effect::Blink, "Blink",
     "Bl&inks:", "The name turns one colour and back to its own, as often as you say; it ends in its own colours."},
    {Effect::Marquee, "Marquee", "Pa&sses:",
     "The name scrolls through a window of a few letters and comes to rest at its start. The game closes "
     "up blanks, so each blank after the first of a run gets a colour code that keeps it; the codes count "
     "towards the game's 35 characters."},
};

const EffectText& TextOf(Effect effect)
{
    for (const EffectText& text : kEffects)
        if (text.effect == effect)
            return text;
    return kEffects[0];
}

// The colours' names as the help and the buttons' tooltips give them.
QString ColourName(ColourValue colour)
{
    const PaletteColour* known = PaletteColourByValue(colour);
    return known ? ToQString(known->title) : QString();
}

QPixmap Swatch(ColourValue colour, int width, int height)
{
    QPixmap swatch(width, height);
    swatch.fill(ToQColor(colour));
    QPainter outline(&swatch);
    outline.setPen(Qt::black);
    outline.drawRect(0, 0, width - 1, height - 1);
    return swatch;
}

QString Frames(std::size_t count)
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

}  // namespace

QString frmEffects::EffectTitle(Effect effect) { return QString::fromLatin1(TextOf(effect).title); }

frmEffects::frmEffects(const ColouredText& name, int room, const EffectSettings& settings, std::optional<int> gamePace,
                       bool gameColours, QWidget* parent)
    : QDialog(parent), name_(name), room_(room), gameColours_(gameColours)
{
    setObjectName(QStringLiteral("frmEffects"));
    setWindowTitle(QStringLiteral("Effects"));
    preview_.setGamePace(gamePace);
    createControls();
    showSettings(settings);
    update();
}

frmEffects::~frmEffects() = default;

QComboBox* frmEffects::newColourBox(const char* name, bool withNamesColours)
{
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(name));
    if (withNamesColours)
        box->addItem(QStringLiteral("The name's own colours"), QVariant());
    for (ColourValue colour : EffectColours())
        box->addItem(QIcon(Swatch(colour, 16, 12)), ColourName(colour), QVariant::fromValue(colour));
    connect(box, &QComboBox::currentIndexChanged, this, &frmEffects::update);
    return box;
}

void frmEffects::createControls()
{
    auto* layout = new QVBoxLayout(this);

    cboEffect = new QComboBox(this);
    cboEffect->setObjectName(QStringLiteral("cboEffect"));
    for (const EffectText& text : kEffects)
        cboEffect->addItem(QString::fromLatin1(text.title), static_cast<int>(text.effect));
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setMinimumWidth(360);

    // The rainbow's colours: digits as in the game's codes, typed or added by
    // clicking the colours in turn.
    colourRow_ = new QWidget(this);
    auto* colourLayout = new QVBoxLayout(colourRow_);
    colourLayout->setContentsMargins(0, 0, 0, 0);
    auto* digits = new QHBoxLayout;
    txtColours = new QLineEdit(colourRow_);
    txtColours->setObjectName(QStringLiteral("txtColours"));
    txtColours->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[1-79]*")), txtColours));
    txtColours->setMaxLength(kMostLetters);
    txtColours->setToolTip(QStringLiteral("The colours in cycle order, as the digits of their codes (^1 to ^9; "
                                          "black, ^8, the game removes)"));
    lblColourSwatches = new QLabel(colourRow_);
    lblColourSwatches->setObjectName(QStringLiteral("lblColourSwatches"));
    digits->addWidget(txtColours);
    digits->addWidget(lblColourSwatches, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    for (ColourValue colour : EffectColours()) {
        auto* button = new QPushButton(colourRow_);
        const char digit = PaletteColourByValue(colour)->digit;
        button->setObjectName(QStringLiteral("cmdColour") + QLatin1Char(digit));
        button->setIcon(QIcon(Swatch(colour, 16, 12)));
        button->setToolTip(ColourName(colour));
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(28);
        connect(button, &QPushButton::clicked, this,
                [this, digit] { txtColours->insert(QString(QLatin1Char(digit))); });
        buttons->addWidget(button);
    }
    auto* clear = new QPushButton(QStringLiteral("Clear"), colourRow_);
    clear->setObjectName(QStringLiteral("cmdClearColours"));
    clear->setFocusPolicy(Qt::NoFocus);
    connect(clear, &QPushButton::clicked, txtColours, &QLineEdit::clear);
    buttons->addWidget(clear);
    buttons->addStretch();
    colourLayout->addLayout(digits);
    colourLayout->addLayout(buttons);
    connect(txtColours, &QLineEdit::textChanged, this, &frmEffects::update);

    spnBand = NewCount(this, "spnBand", 1, kMostLetters);
    cboBase = newColourBox("cboBase", true);
    cboHighlight = newColourBox("cboHighlight", false);
    spnWidth = NewCount(this, "spnWidth", 1, kMostLetters);
    cboBlinkColour = newColourBox("cboBlinkColour", false);
    spnWindow = NewCount(this, "spnWindow", 1, kMostLetters);
    spnGap = NewCount(this, "spnGap", 0, kMostLetters);
    cboDirection = new QComboBox(this);
    cboDirection->setObjectName(QStringLiteral("cboDirection"));
    cboDirection->addItem(QStringLiteral("Left to right"), static_cast<int>(EffectDirection::LeftToRight));
    cboDirection->addItem(QStringLiteral("Right to left"), static_cast<int>(EffectDirection::RightToLeft));
    spnRepeat = NewCount(this, "spnRepeat", 1, kMostRepeats);
    txtDelay = new QLineEdit(this);
    txtDelay->setObjectName(QStringLiteral("txtDelay"));
    for (QSpinBox* count : {spnBand, spnWidth, spnWindow, spnGap, spnRepeat})
        connect(count, &QSpinBox::valueChanged, this, &frmEffects::update);
    connect(cboDirection, &QComboBox::currentIndexChanged, this, &frmEffects::update);
    connect(txtDelay, &QLineEdit::textChanged, this, &frmEffects::update);
    connect(cboEffect, &QComboBox::currentIndexChanged, this, [this] {
        showRows(settings().effect);
        update();
    });

    form_ = new QFormLayout;
    form_->addRow(QStringLiteral("&Effect:"), cboEffect);
    form_->addRow(lblDescription);
    form_->addRow(QStringLiteral("C&olours:"), colourRow_);
    form_->addRow(QStringLiteral("&Letters per colour:"), spnBand);
    form_->addRow(QStringLiteral("&Base:"), cboBase);
    form_->addRow(QStringLiteral("&Highlight:"), cboHighlight);
    form_->addRow(QStringLiteral("&Width:"), spnWidth);
    form_->addRow(QStringLiteral("C&olour:"), cboBlinkColour);
    form_->addRow(QStringLiteral("&Window:"), spnWindow);
    form_->addRow(QStringLiteral("&Gap:"), spnGap);
    form_->addRow(QStringLiteral("&Direction:"), cboDirection);
    form_->addRow(QStringLiteral("Cycles:"), spnRepeat);
    form_->addRow(QStringLiteral("De&lay:"), txtDelay);
    layout->addLayout(form_);

    auto* previewGroup = new FrameBox(QStringLiteral("Preview"), this);
    auto* previewLayout = new QVBoxLayout(previewGroup);
    rtPreview = new RichTextBox(previewGroup);
    rtPreview->setObjectName(QStringLiteral("rtPreview"));
    rtPreview->setReadOnly(true);
    rtPreview->setFocusPolicy(Qt::NoFocus);
    rtPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtPreview->setFixedHeight(fontMetrics().height() + 12);
    SetPreviewGround(*rtPreview, gameColours_);
    previewLayout->addWidget(rtPreview);
    layout->addWidget(previewGroup);

    lblFrames = new QLabel(this);
    lblFrames->setObjectName(QStringLiteral("lblFrames"));
    lblFrames->setWordWrap(true);
    lblGameHints = new QLabel(this);
    lblGameHints->setObjectName(QStringLiteral("lblGameHints"));
    lblGameHints->setWordWrap(true);
    layout->addWidget(lblFrames);
    layout->addWidget(lblGameHints);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cmdOK = buttons_->button(QDialogButtonBox::Ok);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("&Add Frames"));
    cmdCancel = buttons_->button(QDialogButtonBox::Cancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
        if (canAdd())
            accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons_);

    previewTimer = new QTimer(this);
    previewTimer->setObjectName(QStringLiteral("previewTimer"));
    previewTimer->setSingleShot(true);
    connect(previewTimer, &QTimer::timeout, this, &frmEffects::previewTimer_Timer);
}

// Filled quietly: the constructor's one update() then makes the frames once.
void frmEffects::showSettings(const EffectSettings& s)
{
    const QSignalBlocker blocks[]
        = {QSignalBlocker(cboEffect),      QSignalBlocker(txtColours),   QSignalBlocker(spnBand),
           QSignalBlocker(cboBase),        QSignalBlocker(cboHighlight), QSignalBlocker(spnWidth),
           QSignalBlocker(cboBlinkColour), QSignalBlocker(spnWindow),    QSignalBlocker(spnGap),
           QSignalBlocker(cboDirection),   QSignalBlocker(spnRepeat),    QSignalBlocker(txtDelay)};
    cboEffect->setCurrentIndex(cboEffect->findData(static_cast<int>(s.effect)));
    QString digits;
    for (ColourValue colour : s.colours)
        if (const PaletteColour* known = PaletteColourByValue(colour); known && colour != kBlack)
            digits += QLatin1Char(known->digit);
    auto choose = [](QComboBox* box, const QVariant& value) {
        const int index = box->findData(value);
        box->setCurrentIndex(index >= 0 ? index : 0);
    };
    txtColours->setText(digits);
    spnBand->setValue(s.band);
    choose(cboBase, s.keepColours ? QVariant() : QVariant::fromValue(s.base));
    choose(cboHighlight, QVariant::fromValue(s.highlight));
    spnWidth->setValue(s.width);
    choose(cboBlinkColour, QVariant::fromValue(s.blinkColour));
    spnWindow->setValue(s.window);
    spnGap->setValue(s.gap);
    cboDirection->setCurrentIndex(cboDirection->findData(static_cast<int>(s.direction)));
    spnRepeat->setValue(s.repeat);
    txtDelay->setText(ToQString(s.delayText));
    showRows(s.effect);
}

// Only the rows the effect uses are shown.
void frmEffects::showRows(Effect effect)
{
    const bool rainbow = effect == Effect::RainbowCycle;
    const bool wave = effect == Effect::Wave;
    const bool marquee = effect == Effect::Marquee;
    form_->setRowVisible(colourRow_, rainbow);
    form_->setRowVisible(spnBand, rainbow);
    form_->setRowVisible(cboBase, wave);
    form_->setRowVisible(cboHighlight, wave);
    form_->setRowVisible(spnWidth, wave);
    form_->setRowVisible(cboBlinkColour, effect == Effect::Blink);
    form_->setRowVisible(spnWindow, marquee);
    form_->setRowVisible(spnGap, marquee);
    form_->setRowVisible(cboDirection, rainbow || wave || marquee);
    const EffectText& text = TextOf(effect);
    if (auto* label = qobject_cast<QLabel*>(form_->labelForField(spnRepeat))) {
        label->setText(QString::fromLatin1(text.repeatLabel));
        label->setBuddy(spnRepeat);
    }
    lblDescription->setText(QString::fromLatin1(text.description));
    adjustSize();
}

EffectSettings frmEffects::settings() const
{
    EffectSettings s;
    s.effect = static_cast<Effect>(cboEffect->currentData().toInt());
    for (QChar digit : txtColours->text())
        if (const PaletteColour* colour = PaletteColourByDigit(static_cast<char>(digit.unicode())))
            s.colours.push_back(colour->value);
    s.band = spnBand->value();
    s.keepColours = !cboBase->currentData().isValid();
    if (!s.keepColours)
        s.base = cboBase->currentData().value<ColourValue>();
    s.highlight = cboHighlight->currentData().value<ColourValue>();
    s.width = spnWidth->value();
    s.blinkColour = cboBlinkColour->currentData().value<ColourValue>();
    s.window = spnWindow->value();
    s.gap = spnGap->value();
    s.direction = static_cast<EffectDirection>(cboDirection->currentData().toInt());
    s.repeat = spnRepeat->value();
    s.delayText = ToWindows1252(txtDelay->text());
    return s;
}

bool frmEffects::canAdd() const { return frames_.frameCount() > 0 && frames_.frameCount() <= room_; }

void frmEffects::update()
{
    const EffectSettings s = settings();
    QPixmap swatches(std::max<int>(1, static_cast<int>(s.colours.size())) * 14, 12);
    swatches.fill(Qt::transparent);
    {
        QPainter painter(&swatches);
        for (std::size_t i = 0; i < s.colours.size(); ++i)
            painter.drawPixmap(static_cast<int>(i) * 14, 0, Swatch(s.colours[i], 12, 12));
    }
    lblColourSwatches->setPixmap(swatches);

    const std::size_t frameCount = EffectFrameCount(name_, s);
    frames_.clear();
    for (AnimationFrame& frame : EffectFrames(name_, s, FrameList::kCapacity))
        frames_.add(std::move(frame));
    const auto room = static_cast<std::size_t>(std::max(0, room_));
    if (frameCount == 0)
        lblFrames->setText(s.effect == Effect::RainbowCycle && s.colours.empty()
                               ? tr("Choose at least one colour.")
                               : tr("Type a name in the name box first: the effects work on its letters."));
    else if (frameCount > room)
        lblFrames->setText(
            tr("This makes %1: too many, the list has room for %2 more.").arg(Frames(frameCount)).arg(room));
    else
        lblFrames->setText(tr("This makes %1.").arg(Frames(frameCount)));

    int changed = 0;
    QString first;
    for (const AnimationFrame& frame : frames_.frames()) {
        const QString note = FrameChangeNote(frame);
        if (note.isEmpty())
            continue;
        if (changed++ == 0)
            first = note.section(QLatin1Char('\n'), 0, 0);
    }
    lblGameHints->setText(changed == 0 ? QString() : tr("The game changes %1 of these frames: ").arg(changed) + first);
    cmdOK->setEnabled(canAdd());

    preview_.restart();
    shownNameRtf_.clear();
    rtPreview->clear();
    previewTimer->start(0);
}

void frmEffects::previewTimer_Timer()
{
    const auto step = preview_.tick(frames_);
    if (!step)
        return;
    const std::string& nameRtf = frames_.frame(step->frameNumber).nameRtf;
    if (nameRtf != shownNameRtf_) {
        ShowFrameName(*rtPreview, nameRtf, gameColours_);
        shownNameRtf_ = nameRtf;
    }
    previewTimer->start(step->intervalMs);
}

}  // namespace tavrimo
