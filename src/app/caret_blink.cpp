/*
 * Stops the caret blinking after a stretch without input and brings the blinking back on the next
 * key, click, input-method or wheel event. The constructor records the application's flash time,
 * filters every event of the application and starts a single-shot timer whose timeout sets the
 * flash time to zero. Each of those events restarts the timer.
 */
#include "app/caret_blink.h"

#include <QApplication>
#include <QEvent>

namespace tavrimo {

CaretBlinkTimeout::CaretBlinkTimeout(int timeoutMs, QObject* parent)
    : QObject(parent), flashTime_(QApplication::cursorFlashTime())
{
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeoutMs);
    connect(&timeout_, &QTimer::timeout, this, &CaretBlinkTimeout::stop);
    qApp->installEventFilter(this);
    timeout_.start();
}

CaretBlinkTimeout::~CaretBlinkTimeout()
{
    // A flash time of zero at construction means the caret never blinked, so there is nothing to
    // give back.
    if (flashTime_ > 0)
        QApplication::setCursorFlashTime(flashTime_);
}

bool CaretBlinkTimeout::isBlinking() const { return QApplication::cursorFlashTime() > 0; }

void CaretBlinkTimeout::stop() { QApplication::setCursorFlashTime(0); }

bool CaretBlinkTimeout::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
    case QEvent::Wheel:
        if (!isBlinking() && flashTime_ > 0)
            QApplication::setCursorFlashTime(flashTime_);
        timeout_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tavrimo
