#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>
#include <QWindow>
#include <map>
#include <memory>

#include "app/rich_text_box.h"
#include "base/qt_text.h"

namespace tavrimo {
namespace {

// One line of a box with line texts. It reads the box each time it is asked,
// so it never holds a stale text; a line gone is no longer valid.
class LineItemAccessible : public QAccessibleInterface {
public:
    LineItemAccessible(RichTextBox* box, int line) : box_(box), line_(line) {}

    bool isValid() const override { return box_ && line_ < box_->spokenLines().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(box_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        const QStringList& lines = box_->spokenLines();
        return SpokenFrame(line_ + 1, static_cast<int>(lines.size()), lines[line_]);
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        QTextCursor start(box_->document()->findBlockByNumber(line_));
        const QRect caret = box_->cursorRect(start);
        const QRect line(0, caret.top(), box_->viewport()->width(), caret.height());
        return QRect(box_->viewport()->mapToGlobal(line.topLeft()), line.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        if (!isValid())
            return state;
        state.focused = box_->hasFocus() && box_->textCursor().blockNumber() == line_;
        // The picked frame's line is the box's selection, its break included.
        const QTextCursor cursor = box_->textCursor();
        const QTextBlock block = box_->document()->findBlockByNumber(line_);
        state.selected = cursor.hasSelection() && cursor.selectionStart() == block.position()
            && cursor.selectionEnd() >= block.position() + block.length() - 1;
        return state;
    }

private:
    QPointer<RichTextBox> box_;
    int line_;
};

// The frame list: a list whose items are its lines.
class LinesAccessible : public QAccessibleWidget {
public:
    explicit LinesAccessible(RichTextBox* box) : QAccessibleWidget(box, QAccessible::List) {}
    ~LinesAccessible() override
    {
        for (const auto& [line, id] : items_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(box()->spokenLines().size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = items_.find(index);
        if (found == items_.end()) {
            auto* item = new LineItemAccessible(box(), index);
            found = items_.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [line, id] : items_)
            if (QAccessible::accessibleInterface(id) == child)
                return line < childCount() ? line : -1;
        return -1;
    }

private:
    RichTextBox* box() const { return static_cast<RichTextBox*>(widget()); }
    mutable std::map<int, QAccessible::Id> items_;
};

// The preview: a label whose text is what it shows at the moment it is
// asked. It offers no text interface, so the text changes of each step of the
// animation reach no screen reader.
class SpokenAccessible : public QAccessibleWidget {
public:
    explicit SpokenAccessible(RichTextBox* box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description || t == QAccessible::Value)
            return static_cast<RichTextBox*>(widget())->spokenText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className != QLatin1String(RichTextBox::staticMetaObject.className()))
        return nullptr;
    auto* box = static_cast<RichTextBox*>(object);
    if (box->hasSpokenText())
        return new SpokenAccessible(box);
    if (box->readsAsLines())
        return new LinesAccessible(box);
    return nullptr;
}

}  // namespace

void FollowCaretLine(RichTextBox* box)
{
    // Only a move to another line: Left and Right within a frame say nothing.
    auto line = std::make_shared<int>(-1);
    QObject::connect(box, &QTextEdit::cursorPositionChanged, box, [box, line] {
        const int now = box->textCursor().blockNumber();
        if (now == *line || !box->hasFocus() || now >= box->spokenLines().size())
            return;
        *line = now;
        QAccessibleEvent event(box, QAccessible::Focus);
        event.setChild(now);
        QAccessible::updateAccessibility(&event);
    });
    // Back in the list, the caret's line is news again.
    QObject::connect(box, &RichTextBox::LostFocus, box, [line] { *line = -1; });
}

void InstallAccessibleInterfaces()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(Factory);
    installed = true;
}

QString SpokenFrame(int number, int count, const QString& spoken)
{
    return QStringLiteral("Frame %1 of %2: %3").arg(number).arg(count).arg(spoken);
}

QString SpokenColour(const PaletteColour& colour)
{
    return QStringLiteral("%1, %2").arg(ToQString(colour.title), ToQString(colour.code));
}

}  // namespace tavrimo
