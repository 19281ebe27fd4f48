#pragma once
// A one-line label that shows as much of its plain text as its width holds,
// cut after a whole word and ended with "…". Whoever sets the text, text()
// keeps all of it; with no tooltip of its own, a cut label shows its whole
// text as its tooltip.

#include <QLabel>

class QFontMetrics;

namespace tavrimo {

// `text` as it fits in `width` pixels: whole, or its longest run of whole
// words followed by "…" (a word that fits nowhere is cut where it must).
QString ElideAtWord(const QString& text, const QFontMetrics& metrics, int width);

class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // What the label draws at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect textRect() const;
};

}  // namespace tavrimo
