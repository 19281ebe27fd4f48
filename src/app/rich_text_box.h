#pragma once
// The one rich-text control behind the name box, the delay box, the frame
// list and the preview. It offers the operations the editor relies on (whole
// content as a name document, selection, colour of the selection, line of a
// position) and raises the key-down, click, double-click and lost-focus
// events. Name documents are written and read by the core; this class only
// moves coloured characters between them and the Qt document.

#include <QColor>
#include <QTextEdit>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "colour/coloured_text.h"

namespace tavrimo {

class LineMarks;

// The grey the boxes, the delay list and the activation key are filled with.
inline constexpr QColor kBoxGrey(192, 192, 192);

// The boxes' grey ground with text that stays readable on it whatever the
// style's palette: a dark palette's light text would vanish on the grey.
void MakeBoxGround(QPalette& colours);

class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // What the box takes from the keyboard and the clipboard.
    void setSingleLine(bool singleLine) { singleLine_ = singleLine; }
    bool isSingleLine() const { return singleLine_; }

    std::string TextRTF() const;  // the whole content as a name document
    void SetTextRTF(std::string_view rtf);
    QString Text() const;
    void SetText(const QString& text);

    int SelStart() const;
    void SetSelStart(int position);
    int SelLength() const;
    void SetSelLength(int length);
    int TextLength() const;

    // Replace the selection with plain text in the current colour.
    void SetSelText(const QString& text);
    // Replace the selection with each document's coloured characters, each
    // followed by a line break, in one edit: the box lays out once.
    void SetSelRTFLines(const std::vector<std::string_view>& rtfs);
    void SetSelColouredText(const ColouredText& text);
    ColouredText SelColouredText() const;

    ColourValue SelColor() const;
    void SetSelColor(ColourValue colour);

    int GetLineFromChar(int position) const;

    // A gutter of marks with notes, one note per line (empty: no mark).
    void setLineNotes(const QStringList& notesByLine);
    QString lineNote(int line) const;
    LineMarks* lineMarks() const { return lineMarks_; }

    // What assistive technology and the tooltip say of each line (empty: no
    // tooltip); with line texts, the box reads as a list of its lines.
    void setLineTexts(const QStringList& toolTips, const QStringList& spoken);
    QString lineToolTip(int line) const
    {
        return line >= 0 && line < lineToolTips_.size() ? lineToolTips_[line] : QString();
    }
    const QStringList& spokenLines() const { return spokenLines_; }
    bool readsAsLines() const { return readsAsLines_; }
    // What the box says when asked, for a box whose text changes too often to
    // be read out as it changes (the preview); null: its text, as usual.
    void setSpokenText(std::function<QString()> spoken) { spokenText_ = std::move(spoken); }
    QString spokenText() const { return spokenText_ ? spokenText_() : QString(); }
    bool hasSpokenText() const { return bool(spokenText_); }

    ColouredText colouredText() const;
    void setColouredText(const ColouredText& text, ColourValue typingColour);

signals:
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void Click();
    void DblClick();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QString filtered(const QString& text) const;
    void insertTyped(const QString& text);

    bool singleLine_ = true;
    bool swallowNextRelease_ = false;
    LineMarks* lineMarks_ = nullptr;
    QStringList lineToolTips_;
    QStringList spokenLines_;
    bool readsAsLines_ = false;
    std::function<QString()> spokenText_;
};

}  // namespace tavrimo
