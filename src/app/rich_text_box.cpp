/*
 * Wraps QTextEdit as a box of coloured characters, each a Windows-1252 byte with its colour. Text
 * is read by walking the document's blocks and fragments, and written through a ColouredFragment
 * built in a scratch document and inserted in one edit. The same text also goes in and out as a
 * name document. A single-line box filters typed, pasted and input-method text down to name
 * characters, and swallows Enter after reporting it through KeyDown. Optional line marks sit in a
 * left viewport margin, and per-line tooltips show only over a line's text.
 */
#include "app/rich_text_box.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>

#include "app/line_marks.h"
#include "base/qt_text.h"
#include "colour/cp1252.h"
#include "colour/name_document.h"
#include "colour/palette.h"

namespace tavrimo {
namespace {

ColourValue ColourOfFormat(const QTextCharFormat& format)
{
    // A format with no foreground brush was never given a colour, so it counts as automatic rather
    // than as the brush's default colour.
    if (format.foreground().style() == Qt::NoBrush)
        return kAutomaticColour;
    return FromQColor(format.foreground().color());
}

char ByteOf(QChar c)
{
    // Both separators read back as the newline byte, so a line end inside the text reads like a
    // block end.
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
        return '\n';
    const auto byte = cp1252::FromUnicode(c.unicode());
    // A character with no Windows-1252 byte is read as '?'.
    return byte ? static_cast<char>(*byte) : '?';
}

// Coloured characters between two positions of a document.
ColouredText ColouredTextBetween(const QTextDocument* document, int from, int to)
{
    ColouredText text;
    // A reversed span reserves nothing and yields an empty text.
    text.reserve(static_cast<std::size_t>(std::max(to - from, 0)));
    // Begins with the block holding `from` and stops after the block that starts at or before
    // `to`.
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = fragment.position();  // a walk up the document's tree: once a fragment
            // Fragments wholly outside [from, to) are skipped; one that straddles an end is
            // trimmed by the loop below.
            if (start + fragment.length() <= from || start >= to)
                continue;
            const ColourValue colour = ColourOfFormat(fragment.charFormat());
            const QString chars = fragment.text();
            // Starts at from - start when the span begins inside the fragment; for example, `from`
            // 5 in a fragment at 3 starts at index 2.
            for (int i = std::max(from - start, 0); i < chars.size() && start + i < to; ++i)
                text.push_back({ByteOf(chars[i]), colour});
        }
        // A block's closing separator lies in no fragment, at the block's last position. The last
        // block's separator is left out, so the text never ends in a newline of its own.
        const int separator = block.position() + block.length() - 1;
        if (block.next().isValid() && separator >= from && separator < to)
            text.push_back({'\n', ColourOfFormat(block.charFormat())});
    }
    return text;
}

// Coloured characters put together in a document of their own and then
// inserted in one go. Run by run into the box, its cursor worked out where
// the caret stands after each run, laying the whole line out again: quadratic
// in the runs of a line. A document of its own, in one edit, has neither a
// layout to keep nor a caret to place.
class ColouredFragment {
public:
    // `format` is what each run's colour is set in: the format at the caret.
    ColouredFragment(const QTextCharFormat& format, const QTextBlockFormat& blockFormat)
        : base_(format), last_(format), blockFormat_(blockFormat)
    {
        // Nothing done to the scratch document is ever undone, so its edits are not recorded.
        document_.setUndoRedoEnabled(false);
        cursor_.beginEditBlock();  // one edit: no looking for the caret after each run
    }

    // Cuts the text into runs of one colour, ending a run also at each newline, which becomes a
    // new block. For example, red "ab", a newline, then blue "c" gives the insert "ab", a block,
    // then the insert "c".
    void add(const ColouredText& text)
    {
        std::string run;
        std::size_t i = 0;
        while (i < text.size()) {
            const ColourValue colour = text[i].colour;
            run.clear();
            for (; i < text.size() && text[i].colour == colour && text[i].byte != '\n'; ++i)
                run += text[i].byte;
            // Each run starts from the caret's format, so only the foreground differs. last_ keeps
            // that format for a line break that may follow.
            last_ = base_;
            last_.setForeground(ToQColor(colour));
            // An empty run, such as a newline in a colour of its own, inserts no text but still
            // sets last_, so the block takes the newline's colour.
            if (!run.empty())
                cursor_.insertText(ToQString(run), last_);
            if (i < text.size() && text[i].byte == '\n') {
                cursor_.insertBlock(blockFormat_, last_);
                ++i;
            }
        }
    }

    // A line break in the format of the character before it.
    void addLineBreak() { cursor_.insertBlock(blockFormat_, last_); }

    void insertAt(QTextCursor& cursor)
    {
        // The scratch edit is closed before the whole scratch document is copied out as one
        // fragment.
        cursor_.endEditBlock();
        cursor.beginEditBlock();  // the box's caret is placed once the line is laid out, not now
        // The fragment is inserted at the caret without replacing anything; each caller removes a
        // selection or clears the box first.
        cursor.insertFragment(QTextDocumentFragment(&document_));
        cursor.endEditBlock();
    }

private:
    QTextDocument document_;
    QTextCursor cursor_{&document_};
    QTextCharFormat base_;
    QTextCharFormat last_;
    QTextBlockFormat blockFormat_;
};

}  // namespace

void MakeBoxGround(QPalette& colours)
{
    // Base and Text are set for every colour group; the disabled text colour is then set over it,
    // so this order matters.
    colours.setColor(QPalette::Base, kBoxGrey);
    colours.setColor(QPalette::Text, Qt::black);
    colours.setColor(QPalette::Disabled, QPalette::Text, QColor(96, 96, 96));
}

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    // Without wrapping, each block is one visual line, so the end of a block is its right-most
    // point, which the tooltip test relies on.
    setLineWrapMode(QTextEdit::NoWrap);
    setUndoRedoEnabled(true);
    QPalette colours = palette();
    MakeBoxGround(colours);
    setPalette(colours);
    document()->setDocumentMargin(1);
}

// The colour typing would use next is saved as the document's end colour.
std::string RichTextBox::TextRTF() const { return WriteNameDocument(colouredText(), SelColor()); }

void RichTextBox::SetTextRTF(std::string_view rtf)
{
    const NameDocumentContent content = ReadNameDocument(rtf);
    // An automatic end colour means black typing.
    setColouredText(content.text, content.endColour == kAutomaticColour ? kBlack : content.endColour);
}

ColouredText RichTextBox::colouredText() const { return ColouredTextBetween(document(), 0, TextLength()); }

void RichTextBox::setColouredText(const ColouredText& text, ColourValue typingColour)
{
    // The box is emptied first; the caret's format after the clear is the base for every run.
    clear();
    QTextCursor cursor = textCursor();
    ColouredFragment fragment(cursor.charFormat(), cursor.blockFormat());
    fragment.add(text);
    fragment.insertAt(cursor);
    // The cursor stands after the inserted text, so the caret ends at the end of the box.
    setTextCursor(cursor);
    SetSelColor(typingColour);
}

QString RichTextBox::Text() const
{
    // toRawText keeps block ends as paragraph separators; turning them into '\n' lets callers
    // split lines the usual way.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void RichTextBox::SetText(const QString& text)
{
    // The colour is read before clear(), so the new text keeps the colour the caret had.
    const ColourValue colour = SelColor();
    clear();
    QTextCursor cursor = textCursor();
    QTextCharFormat format;
    format.setForeground(ToQColor(colour));
    cursor.insertText(text, format);
    // Unlike setColouredText, this returns the caret to the start.
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
}

// characterCount includes the last block's closing separator, which no caret can pass; an empty
// box gives 0.
int RichTextBox::TextLength() const { return document()->characterCount() - 1; }

int RichTextBox::SelStart() const { return textCursor().selectionStart(); }

void RichTextBox::SetSelStart(int position)
{
    QTextCursor cursor = textCursor();
    // Clamped into [0, length], so any number is a valid caret position.
    cursor.setPosition(std::clamp(position, 0, TextLength()));
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::SetSelLength(int length)
{
    QTextCursor cursor = textCursor();
    // The selection's lower end is kept as the anchor, and `length` characters are measured from
    // it, clamped to the text. A negative length selects backwards; for example, start 4 with
    // length -2 selects 2 to 4.
    const int start = cursor.selectionStart();
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + length, 0, TextLength()), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichTextBox::SetSelRTFLines(const std::vector<std::string_view>& rtfs)
{
    QTextCursor cursor = textCursor();
    // The outer edit block makes removing the selection and inserting the lines one undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    ColouredFragment fragment(cursor.charFormat(), cursor.blockFormat());
    for (std::string_view rtf : rtfs) {
        fragment.add(ReadNameDocument(rtf).text);
        // Every line, the last included, ends in a break, so n documents give n breaks and the
        // caret ends on a fresh line.
        fragment.addLineBreak();
    }
    fragment.insertAt(cursor);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextBox::SetSelColouredText(const ColouredText& text)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();  // one step of the box's own undo
    // The selection is removed first, so the format taken below is the one at the caret after
    // removal.
    cursor.removeSelectedText();
    ColouredFragment fragment(cursor.charFormat(), cursor.blockFormat());
    fragment.add(text);
    fragment.insertAt(cursor);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextBox::SetSelText(const QString& text)
{
    QTextCursor cursor = textCursor();
    // Empty text only deletes the selection; any other text replaces it in the typing format.
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(text, currentCharFormat());
    setTextCursor(cursor);
}

ColouredText RichTextBox::SelColouredText() const
{
    const QTextCursor cursor = textCursor();
    return ColouredTextBetween(document(), cursor.selectionStart(), cursor.selectionEnd());
}

ColourValue RichTextBox::SelColor() const
{
    const ColourValue colour = ColourOfFormat(currentCharFormat());
    // Automatic is reported as black, the palette's text colour, so callers always get a real
    // colour.
    return colour == kAutomaticColour ? kBlack : colour;
}

void RichTextBox::SetSelColor(ColourValue colour) { setTextColor(ToQColor(colour)); }

int RichTextBox::GetLineFromChar(int position) const
{
    return document()->findBlock(std::clamp(position, 0, TextLength())).blockNumber();
}

QString RichTextBox::filtered(const QString& text) const
{
    // A multi-line box takes text unchanged; a single-line box keeps only the characters
    // IsNameCharacter accepts.
    if (!singleLine_)
        return text;
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (IsNameCharacter(c))
            kept += c;
    return kept;
}

void RichTextBox::setLineNotes(const QStringList& notesByLine)
{
    // The marks are made on the first call. The viewport margin gives them room, and a resize
    // event is sent by hand so they are placed now instead of at the next real resize.
    if (!lineMarks_) {
        lineMarks_ = new LineMarks(this);
        setViewportMargins(LineMarks::kWidth, 0, 0, 0);
        lineMarks_->show();
        QResizeEvent resize(size(), size());
        resizeEvent(&resize);
    }
    lineMarks_->setNotes(notesByLine);
}

QString RichTextBox::lineNote(int line) const { return lineMarks_ ? lineMarks_->noteAt(line) : QString(); }

void RichTextBox::setLineTexts(const QStringList& toolTips, const QStringList& spoken)
{
    lineToolTips_ = toolTips;
    spokenLines_ = spoken;
    readsAsLines_ = true;
}

// A line's tooltip where the pointer rests on the line's text.
bool RichTextBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !lineToolTips_.isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Over a letter only: not the empty room after a short line.
        const QPointF inDocument = help->pos() + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
        // ExactHit gives -1 when the point is not on a character.
        const int position = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
        const QTextBlock block = document()->findBlock(position);
        QTextCursor lineEnd(block);
        lineEnd.movePosition(QTextCursor::EndOfBlock);
        // The pointer's x is compared with the caret rectangle at the line's end, both in viewport
        // coordinates, so a point past the last letter shows no tip.
        const bool onText = position >= 0 && block.isValid() && help->pos().x() <= cursorRect(lineEnd).right();
        const QString tip = onText ? lineToolTip(block.blockNumber()) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        // The tooltip event is taken here in every case, so the base class shows no tooltip of its
        // own.
        return true;
    }
    return QTextEdit::viewportEvent(event);
}

void RichTextBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    if (lineMarks_) {
        const QRect area = viewport()->geometry();
        // The marks strip fills the margin just left of the viewport and follows the viewport's
        // height on each resize.
        lineMarks_->setGeometry(area.left() - LineMarks::kWidth, area.top(), LineMarks::kWidth, area.height());
    }
}

void RichTextBox::insertTyped(const QString& text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text, currentCharFormat());
    setTextCursor(cursor);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    // KeyDown goes out for every key before any filtering, so a single-line box still reports the
    // Enter it then swallows.
    emit KeyDown(event->key(), event->modifiers());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (singleLine_ && enter) {
        event->accept();
        return;
    }
    // Only printable typed text that the filter would change is handled here. It is inserted
    // filtered, or not at all in a read-only box, and the key counts as handled either way; text
    // the filter leaves alone goes to QTextEdit as usual.
    if (singleLine_ && !event->text().isEmpty() && event->text().at(0).isPrint()
        && filtered(event->text()) != event->text()) {
        const QString kept = filtered(event->text());
        if (!kept.isEmpty() && !isReadOnly())
            insertTyped(kept);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The base handler runs first, so the caret has moved by the time Click is sent.
    QTextEdit::mouseReleaseEvent(event);
    // The release that ends a double-click is not a click of its own.
    if (swallowNextRelease_) {
        swallowNextRelease_ = false;
        return;
    }
    emit Click();
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    // The flag is set after the base handler, so the release that follows this double-click sends
    // no Click.
    swallowNextRelease_ = true;
    emit DblClick();
}

void RichTextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    emit LostFocus();
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    // Only plain text comes in, filtered, whatever richer formats the source carries; a source
    // without text, or a read-only box, inserts nothing.
    if (source->hasText() && !isReadOnly())
        insertTyped(filtered(source->text()));
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (singleLine_ && !event->commitString().isEmpty()) {
        // The commit is rebuilt with the same preedit, attributes and replacement span, and only
        // the committed string is filtered, so the composition being typed shows as before.
        QInputMethodEvent kept(event->preeditString(), event->attributes());
        kept.setCommitString(filtered(event->commitString()), event->replacementStart(), event->replacementLength());
        QTextEdit::inputMethodEvent(&kept);
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

}  // namespace tavrimo
