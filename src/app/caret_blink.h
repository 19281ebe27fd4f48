#pragma once
// The caret blinks while the player works and stands still after some
// seconds without input (five, as on Windows), so that an editor left open
// should cost next to nothing.

#include <QObject>
#include <QTimer>

namespace tavrimo {

class CaretBlinkTimeout : public QObject {
    Q_OBJECT

public:
    explicit CaretBlinkTimeout(int timeoutMs = 5000, QObject* parent = nullptr);
    ~CaretBlinkTimeout() override;
    bool isBlinking() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stop();
    QTimer timeout_;
    int flashTime_;
};

}  // namespace tavrimo
