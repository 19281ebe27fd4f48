#pragma once
// A captionless button whose face is one palette colour. Painted directly:
// nine style sheets would cost the start-up more than the whole window.

#include <QPushButton>

namespace tavrimo {

class ColourButton : public QPushButton {
    Q_OBJECT

public:
    ColourButton(const QColor& face, QWidget* parent);
    QColor face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
};

}  // namespace tavrimo
