#pragma once
// A group box drawn inside its own rectangle: the frame line runs at half the
// caption's height below the top, and the caption sits on that line at the
// left. The style's group box puts the caption above its frame instead, so
// the boxes placed inside the frame would cross the line.

#include <QGroupBox>

namespace tavrimo {

class FrameBox : public QGroupBox {
    Q_OBJECT

public:
    explicit FrameBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tavrimo
