#pragma once
// Watches for the application's modal message box, notes what it shows and
// closes it with its OK button, so code that shows one can run in a test.

#include <QApplication>
#include <QFont>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tavrimo::test {

struct CaughtMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QPointer<QWidget> parent;
    QFont font;
};

class MessageBoxCatcher : public QObject {
public:
    MessageBoxCatcher()
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &MessageBoxCatcher::Poll);
        timer_.start();
    }

    const QList<CaughtMessageBox>& caught() const { return caught_; }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        caught_.append(
            {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->parentWidget(), box->font()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
    }

    QTimer timer_;
    QList<CaughtMessageBox> caught_;
};

}  // namespace tavrimo::test
