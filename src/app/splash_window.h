#pragma once
// frmSplash: the picture shown at start-up while the main window is loaded
// hidden. It gives way to the main window after 15 seconds, or at once on a
// click or a key, whichever comes first; later triggers find it gone.

#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

namespace tavrimo {

class frmSplash : public QWidget {
    Q_OBJECT

public:
    // The splash belongs to the main window, which it shows when it ends.
    explicit frmSplash(QWidget* mainWindow);

    void endSplash();

signals:
    void ended();  // the main window is shown

public:
    void Timer1_Timer();
    void Form_Click();
    void Picture1_Click();
    void Form_KeyDown();
    void Form_KeyPress();

    QLabel* Picture1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> mainWindow_;
    bool ended_ = false;
};

}  // namespace tavrimo
