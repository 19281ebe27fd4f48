#pragma once
// A narrow gutter at the left of a multi-line box that marks lines with a
// note; hovering a mark shows the note. The box's text stays as it is, so
// the lines still match what they stand for one to one.

#include <QStringList>
#include <QWidget>

class QTextEdit;

namespace tavrimo {

class LineMarks : public QWidget {
    Q_OBJECT

public:
    explicit LineMarks(QTextEdit* box);

    static constexpr int kWidth = 12;

    void setNotes(const QStringList& notesByLine);
    QString noteAt(int line) const { return line >= 0 && line < notes_.size() ? notes_[line] : QString(); }
    // The line whose mark covers the gutter's point y, or -1.
    int lineAt(int y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect lineRect(int line) const;
    QTextEdit* box_;
    QStringList notes_;
};

}  // namespace tavrimo
