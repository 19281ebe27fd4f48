/*
 * Shows the start-up picture in a fixed-size, untitled dialog, with a clickable continue picture
 * laid over it, while a 15-second timer runs. A timeout, a left click on either picture or any key
 * press each lead to endSplash, which acts only the first time. That first call stops the timer
 * and closes the splash, which then deletes itself. It then shows and activates the main window,
 * if that window still exists, and emits ended.
 */
#include "app/splash_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

#include "assets/assets.h"
#include "base/twips.h"

namespace tavrimo {

frmSplash::frmSplash(QWidget* mainWindow)
    : QWidget(mainWindow,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QString());
    setWindowIcon(QIcon());
    // With this attribute, the close() in endSplash also deletes the splash, so nothing else has
    // to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);

    // The picture covers the client area exactly. 9210 x 7260 twips round to
    // a pixel more than its 613 x 483 at 96 dpi: then the picture's own size
    // holds, rather than a strip of the window's ground along two edges.
    const QPixmap picture(QString(assets::kSplash));
    QSize client(TwipsToPixels(9210, this), TwipsToPixels(7260, this));
    const QSize pictureSize = picture.deviceIndependentSize().toSize();
    const QSize difference = client - pictureSize;
    // Each side may differ from the picture by at most one pixel, in either direction, to count as
    // covered. Any larger difference keeps the size computed from twips and stretches the picture
    // to fill it.
    const bool nearlyCovers = std::abs(difference.width()) <= 1 && std::abs(difference.height()) <= 1;
    if (nearlyCovers)
        client = pictureSize;
    setFixedSize(client);
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("splashBackground"));
    background->setPixmap(picture);  // scaled only at another dpi: scaling costs the start-up
    background->setScaledContents(!nearlyCovers);
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    background->setGeometry(QRect(QPoint(0, 0), client));
    // Lets a click on the background fall through to the window's own mouseReleaseEvent.
    background->setAttribute(Qt::WA_TransparentForMouseEvents);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(QPixmap(QString(assets::kContinue)));
    Picture1->setScaledContents(true);
    Picture1->setGeometry(TwipsRect(3830, 2760, 1550, 605, this));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->setCursor(Qt::PointingHandCursor);
    // Left clicks on the continue picture are caught in eventFilter below.
    Picture1->installEventFilter(this);
    // Focus given to the window goes on to the continue picture, which can hold it.
    setFocusProxy(Picture1);
    // The window has no title; a screen reader says the program and the way on.
    setAccessibleName(QStringLiteral("Tavrimo"));
    setAccessibleDescription(QStringLiteral("Starting. Press any key to continue."));
    background->setAccessibleName(QStringLiteral("Tavrimo"));
    Picture1->setAccessibleName(QStringLiteral("Continue"));
    Picture1->setAccessibleDescription(QStringLiteral("Press any key to open the editor"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats unless stopped; Timer1_Timer and endSplash both stop it, so it fires at
    // most once.
    Timer1->setInterval(15000);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();

    // Centred on the primary screen's full geometry; with no primary screen, the window system
    // chooses the position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(client.width() / 2, client.height() / 2));
}

void frmSplash::endSplash()
{
    // ended_ is set before any other step, so a trigger arriving during or after the close and
    // show does nothing more.
    if (ended_)
        return;
    ended_ = true;
    Timer1->stop();
    close();
    // mainWindow_ is a QPointer, so a main window destroyed meanwhile reads as null and is
    // skipped.
    if (mainWindow_) {
        mainWindow_->show();
        mainWindow_->activateWindow();
        // repaint paints at once instead of waiting for the event loop.
        mainWindow_->repaint();
    }
    emit ended();
}

void frmSplash::Timer1_Timer()
{
    Timer1->stop();
    endSplash();
}

void frmSplash::Form_Click() { endSplash(); }
void frmSplash::Picture1_Click() { endSplash(); }
void frmSplash::Form_KeyDown() { endSplash(); }
void frmSplash::Form_KeyPress() { endSplash(); }

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button ends the splash; releases of other buttons are ignored.
    if (event->button() == Qt::LeftButton)
        Form_Click();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    Form_KeyDown();
    if (!event->text().isEmpty())
        Form_KeyPress();  // finds the splash already ended
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Picture1_Click();
        // The release is consumed here, so it goes no further than this filter.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tavrimo
