#include "app/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/colour_button.h"
#include "app/elided_label.h"
#include "app/frame_box.h"
#include "app/frame_list_view.h"
#include "app/rich_text_box.h"
#include "app/window_settings.h"
#include "assets/assets.h"
#include "base/application.h"
#include "base/box_font.h"
#include "base/qt_text.h"
#include "base/twips.h"
#include "colour/palette.h"
#include "commands/common_dialog.h"

namespace tavrimo {
namespace {

constexpr int kToolBarHeight = 420;  // twips

template <typename Widget> Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void Place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height, widget));
}

void MakeGrey(QWidget* widget)
{
    QPalette colours = widget->palette();
    MakeBoxGround(colours);
    widget->setPalette(colours);
}

RichTextBox* NewTextBox(QWidget* parent, const char* name, bool singleLine)
{
    auto* box = Named(new RichTextBox(parent), name);
    box->setSingleLine(singleLine);
    if (singleLine) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return box;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setWindowIcon(QIcon(QString(assets::kIcon)));
    setFont(BoxFont());
    createControls();
    createActions();
    createToolBar();
    createStatusBar();
    setTabOrder_();
    describeControls();
}

frmMain::~frmMain() { Form_Terminate(); }

void frmMain::Form_Terminate()
{
    if (isVisible())
        close();
}

void frmMain::createControls()
{
    clientArea = Named(new QWidget(this), "clientArea");
    clientArea->installEventFilter(this);
    setCentralWidget(clientArea);
    QWidget* area = clientArea;

    // Group boxes first, so the controls drawn over them stay on top.
    Frame2 = Named(new FrameBox(QStringLiteral("Preview"), area), "Frame2");
    Place(Frame2, 0, 480, 4695, 735);
    Frame1 = Named(new FrameBox(QString(), area), "Frame1");
    Place(Frame1, 0, 1200, 4695, 4695);
    Frame3 = Named(new FrameBox(QStringLiteral("Activation Key"), area), "Frame3");
    Place(Frame3, 0, 6000, 4695, 615);

    rtShow = NewTextBox(area, "rtShow", false);
    rtShow->setReadOnly(true);
    rtShow->setUndoRedoEnabled(false);  // nothing to undo in a box no one types in
    // Its caret shows where Tab has brought the focus.
    rtShow->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rtShow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place(rtShow, 120, 720, 4455, 375);

    Label1 = Named(new QLabel(QStringLiteral("Frames"), area), "Label1");
    Place(Label1, 120, 1440, 1215, 255);
    Label2 = Named(new QLabel(QStringLiteral("Delay"), area), "Label2");
    Place(Label2, 3960, 1440, 615, 255);

    // The list shows one frame per line and takes no typing; clicks and the
    // caret still work, since picking reads the caret.
    rtList = NewTextBox(area, "rtList", false);
    rtList->setReadOnly(true);
    rtList->setUndoRedoEnabled(false);
    rtList->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    rtList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    rtList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Place(rtList, 120, 1680, 3615, 3015);

    delayList = Named(new QListWidget(area), "delayList");
    delayList->setSelectionMode(QAbstractItemView::SingleSelection);
    MakeGrey(delayList);
    Place(delayList, 3960, 1680, 615, 2985);

    rtName = NewTextBox(area, "rtName", true);
    Place(rtName, 120, 4680, 3615, 375);
    rtDelay = NewTextBox(area, "rtDelay", true);
    Place(rtDelay, 3960, 4680, 615, 375);
    rtDelay->SetText(QStringLiteral("10"));

    createColourButtons();

    addButton = Named(new QPushButton(QStringLiteral("Add"), area), "addButton");
    Place(addButton, 120, 5400, 1215, 375);
    changeButton = Named(new QPushButton(QStringLiteral("Change"), area), "changeButton");
    Place(changeButton, 1320, 5400, 1215, 375);
    removeButton = Named(new QPushButton(QStringLiteral("Remove"), area), "removeButton");
    Place(removeButton, 2520, 5400, 1215, 375);

    activationKey = Named(new QLineEdit(QStringLiteral("F3"), area), "activationKey");
    MakeGrey(activationKey);
    Place(activationKey, 120, 6240, 4455, 285);

    Picture1 = Named(new QLabel(area), "Picture1");
    Picture1->setPixmap(QPixmap(QString(assets::kBanner)));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(Picture1, 0, 6720, 4695, 1215);

    nameTimer = Named(new QTimer(this), "nameTimer");
    nameTimer->setInterval(1);
    dlgCommonDialog = Named(new CommonDialog(this), "dlgCommonDialog");

    connect(addButton, &QPushButton::clicked, this, &frmMain::addButton_Click);
    connect(changeButton, &QPushButton::clicked, this, &frmMain::changeButton_Click);
    connect(removeButton, &QPushButton::clicked, this, &frmMain::removeButton_Click);
    connect(rtList, &RichTextBox::Click, this, &frmMain::rtList_Click);
    connect(rtList, &RichTextBox::DblClick, this, &frmMain::rtList_DblClick);
    connect(rtList, &RichTextBox::LostFocus, this, &frmMain::rtList_LostFocus);
    // Space picks the frame at the caret, which the arrow keys move, as a click would.
    connect(rtList, &RichTextBox::KeyDown, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        if (key == Qt::Key_Space && modifiers == Qt::NoModifier)
            rtList_Click();
    });
    connect(delayList, &QListWidget::itemClicked, this, &frmMain::delayList_Click);
    connect(rtName, &RichTextBox::KeyDown, this, &frmMain::rtName_KeyDown);
    connect(rtDelay, &RichTextBox::KeyDown, this, &frmMain::rtDelay_KeyDown);
    connect(nameTimer, &QTimer::timeout, this, &frmMain::nameTimer_Timer);
    connect(rtName, &QTextEdit::textChanged, this, &frmMain::updateNameHint);
    connect(rtDelay, &QTextEdit::textChanged, this, &frmMain::updateNameHint);
    frameList_ = std::make_unique<FrameListView>(rtList, delayList);
    document_ = new FrameDocument(this);
    document_->setObjectName(QStringLiteral("document"));
    preview_ = std::make_unique<PreviewPlayer>(document_->frames());
    preview_->playIn(*nameTimer, *rtShow);
    followDocument();

    // Ctrl+C, Ctrl+N and Ctrl+Shift+V belong to the window even while a text
    // box has the focus: the boxes would otherwise take Ctrl+C for their own
    // copy. Ctrl+Z and Ctrl+Y undo the boxes' typing while there is some.
    for (QWidget* box : {static_cast<QWidget*>(rtName), static_cast<QWidget*>(rtDelay), static_cast<QWidget*>(rtList),
                         static_cast<QWidget*>(rtShow), static_cast<QWidget*>(activationKey)})
        box->installEventFilter(this);
}

// One group routes the nine buttons to one slot by the palette digit of
// their colour; each keeps its name and its place.
void frmMain::createColourButtons()
{
    static const struct {
        const char* name;
        int left;
        QPushButton* frmMain::*member;
    } places[] = {
        {"redButton", 240, &frmMain::redButton},          {"greenButton", 600, &frmMain::greenButton},
        {"yellowButton", 960, &frmMain::yellowButton},    {"blueButton", 1320, &frmMain::blueButton},
        {"ltBlueButton", 1680, &frmMain::ltBlueButton},   {"pinkButton", 2040, &frmMain::pinkButton},
        {"whiteButton", 2400, &frmMain::whiteButton},     {"blackButton", 2760, &frmMain::blackButton},
        {"redOrigButton", 3120, &frmMain::redOrigButton},
    };
    colourButtons_ = new QButtonGroup(this);
    for (const auto& place : places) {
        const PaletteColour* colour = nullptr;
        for (const PaletteColour& candidate : Palette())
            if (candidate.button == place.name)
                colour = &candidate;
        auto* button = Named(new ColourButton(ToQColor(colour->value), clientArea), place.name);
        Place(button, place.left, 5040, 375, 255);
        this->*place.member = button;
        colourButtons_->addButton(button, colour->digit - '0');
    }
    connect(colourButtons_, &QButtonGroup::idClicked, this,
            [this](int digit) { ApplyColour(*PaletteColourByDigit(static_cast<char>('0' + digit))); });
    createColourKeys();
}

void frmMain::createStatusBar()
{
    sbStatusBar = Named(new QStatusBar(this), "sbStatusBar");
    sbStatusBar->setSizeGripEnabled(false);
    sbStatusBar->setFixedHeight(TwipsToPixels(270, this));
    // Hints are sentences: cut after a whole word, whole in the tooltip.
    statusText = Named(new ElidedLabel(QStringLiteral("Status")), "statusText");
    statusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusDate = Named(new QLabel, "statusDate");
    statusTime = Named(new QLabel, "statusTime");
    for (QLabel* panel : {statusText, statusDate, statusTime})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clock_ = new QTimer(this);
    clock_->setSingleShot(true);
    connect(clock_, &QTimer::timeout, this, &frmMain::updateClock);
    // The panels hold their text before the bar first measures them: while
    // the window is hidden, later text does not remeasure the bar, and an
    // empty label can claim a great width (Windows, offscreen).
    updateClock();
    sbStatusBar->addWidget(statusText, 1);
    sbStatusBar->addPermanentWidget(statusDate);
    sbStatusBar->addPermanentWidget(statusTime);
    setStatusBar(sbStatusBar);
}

void frmMain::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    statusDate->setText(locale.toString(now.date(), QLocale::ShortFormat));
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    timeFormat.remove(QStringLiteral(":ss"));
    statusTime->setText(locale.toString(now.time(), timeFormat));
    // Wake once a minute, just after it turns, not every second.
    const int msToNextMinute = 60000 - (now.time().second() * 1000 + now.time().msec());
    clock_->start(msToNextMinute + 50);
}

void frmMain::setTabOrder_()
{
    // The colour buttons in their order on screen, left to right.
    const QList<QWidget*> order{rtName,       rtDelay,    addButton,     tbToolBar,    delayList,
                                removeButton, redButton,  greenButton,   yellowButton, blueButton,
                                ltBlueButton, pinkButton, whiteButton,   blackButton,  redOrigButton,
                                rtList,       rtShow,     activationKey, Picture1,     changeButton};
    // The toolbar and the banner take no focus here; the rest keep the order.
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void frmMain::placeToolBar() { tbToolBar->setGeometry(0, 0, clientArea->width(), TwipsToPixels(kToolBarHeight, this)); }

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == clientArea && event->type() == QEvent::Resize) {
        placeToolBar();  // the toolbar follows the width; nothing else moves
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (undoKey(watched, key)) {
            event->ignore();
            return true;
        }
        const QKeyCombination combination = key->keyCombination();
        if (combination == QKeyCombination(Qt::ControlModifier, Qt::Key_C)
            || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_N)
            || combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_V)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Lifetime

void frmMain::Form_Load()
{
    const auto settings = OpenApplicationSettings();
    if (WindowBoundsStored(*settings))
        applyBounds(ReadWindowBounds(*settings));
    else
        placeFirstTime();
    preview_->restart();
    rtName->SetSelColor(kBlack);
    enableFrameButtons(false);
    nameTimer->start(1);
}

// Nothing stored yet: the default place, and room for the whole layout, so a
// first start shows the activation key and the banner too.
void frmMain::placeFirstTime()
{
    const WindowBounds defaults;
    const QRect content = clientArea->childrenRect();
    const int chrome = menuBar()->sizeHint().height() + sbStatusBar->height();
    QRect client(TwipsToPixels(defaults.left, this), TwipsToPixels(defaults.top, this),
                 std::max(TwipsToPixels(defaults.width, this), content.right() + 1), content.bottom() + 1 + chrome);
    // A screen too small for it (a doubled scale) gets as much as it holds,
    // from its top, with room left for a title bar.
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry().marginsRemoved(QMargins(0, 32, 0, 8));
        if (client.bottom() > room.bottom()) {
            client.moveTop(std::max(room.top(), room.bottom() - client.height() + 1));
            client.setBottom(std::min(client.bottom(), room.bottom()));
        }
    }
    move(client.topLeft());
    resize(client.size());
    intendedOuter_ = QRect();
}

void frmMain::applyBounds(const WindowBounds& twips)
{
    auto toRect = [this](const WindowBounds& b) {
        return QRect(TwipsToPixels(b.left, this), TwipsToPixels(b.top, this), TwipsToPixels(b.width, this),
                     TwipsToPixels(b.height, this));
    };
    QRect outer = toRect(twips);
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onScreen = onScreen || (outer.isValid() && screen->geometry().intersects(outer));
    if (!onScreen)
        outer = toRect(WindowBounds{});
    // The stored rectangle is the outer frame. A window manager frames the
    // window only after it is shown, so until then the frame is taken as
    // known (none before the first show) and fitFrame() places the client
    // area again once the real frame is reported.
    const QMargins frame = frameWidths();
    move(outer.topLeft());
    resize(std::max(1, outer.width() - frame.left() - frame.right()),
           std::max(1, outer.height() - frame.top() - frame.bottom()));
    intendedOuter_ = outer;
}

QMargins frmMain::frameWidths() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Called as the window moves or resizes: the first time a frame is known
// after the first show, the client area is set so that the frame, not the
// client area, has the stored rectangle. Stored outer and restored client
// rectangles would otherwise differ by the frame at every start.
void frmMain::fitFrame()
{
    if (!framePending_ || !intendedOuter_.isValid())
        return;
    if (isMaximized() || isMinimized() || isFullScreen()) {
        framePending_ = false;
        return;
    }
    const QMargins frame = frameWidths();
    if (frame.isNull())
        return;  // not framed yet, or never (no window manager)
    framePending_ = false;
    const QRect client = intendedOuter_.marginsRemoved(frame);
    if (geometry() != client)
        setGeometry(client);
}

WindowBounds frmMain::currentBounds() const
{
    const QRect outer = frameGeometry();
    return {static_cast<float>(PixelsToTwips(outer.left(), this)), static_cast<float>(PixelsToTwips(outer.top(), this)),
            static_cast<float>(PixelsToTwips(outer.width(), this)),
            static_cast<float>(PixelsToTwips(outer.height(), this))};
}

void frmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    framePending_ = true;
    fitFrame();
    rtName->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] { offerUnsavedFrames(); });
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    fitFrame();
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitFrame();
}

void frmMain::Form_Unload()
{
    // Other windows of the program close first, the most recent first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it != this && (*it)->isVisible())
            (*it)->close();
    if (!isMinimized())
        WriteWindowBounds(*OpenApplicationSettings(), currentBounds());
    keepUnsavedFrames();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    nameTimer->stop();
    event->accept();
}

}  // namespace tavrimo
