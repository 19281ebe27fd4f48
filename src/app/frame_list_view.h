#pragma once
// The frame list as the window shows it. rtList holds each frame's name in
// its colours, one line per frame, each line ended by its break; delayList
// holds each frame's delay, one item per frame; each line of rtList carries
// a mark with the game's hints for its frame. Every change of the shown list
// goes through here, so line i, item i and note i always stand for frame i + 1.

#include <QList>
#include <QMetaObject>
#include <QStringList>
#include <vector>

#include "colour/coloured_text.h"
#include "model/frame_list.h"

class QListWidget;

namespace tavrimo {

class RichTextBox;

class FrameListView {
public:
    // Both controls start empty and outlive the view. From then on they
    // scroll as one: item i stays beside line i, whichever of the two is
    // scrolled, by its scroll bar, the wheel or the caret.
    FrameListView(RichTextBox* names, QListWidget* delays);
    ~FrameListView();
    FrameListView(const FrameListView&) = delete;
    FrameListView& operator=(const FrameListView&) = delete;

    // Between the two, appended frames wait and are shown together at the
    // end (or when another call needs the list as it is): a script's frames
    // cost one edit of rtList, not one each. Pairs may nest.
    void beginBatch() { ++batches_; }
    void endBatch();

    // Each change leaves no delay highlighted; lines count from 0.
    void append(const AnimationFrame& frame);
    // Before line `line`; at the end when it is the line after the last.
    void insert(int line, const AnimationFrame& frame);
    void replace(int line, const AnimationFrame& frame);
    void remove(int line);
    void clear();

    // Selects the line, its break included, and highlights its delay.
    void highlight(int line);
    // The selected line's name in its colours, without its break.
    ColouredText selectedName() const;
    // The caret to the start with nothing selected, and no delay highlighted.
    void unhighlight();
    void clearDelayHighlight();

    // The caret to the start of the line, as a click there puts it.
    void caretToLine(int line);
    // The line that holds the caret; a caret after the end of the text counts
    // as one on the last character. -1 when the list is empty.
    int lineAtCaret() const;

private:
    void showPending();
    void selectLine(int line);
    void takeDelay(int line);
    void showNotes();
    void sizeItems(int first, int count);
    void namesScrolled();
    void delaysScrolled();

    RichTextBox* names_;
    QListWidget* delays_;
    // What each line says beside its letters: the game's hints for its frame
    // (the mark's note), its colours in words (the tooltip), and its coded
    // name and delay (for assistive technology).
    struct LineTexts {
        QString note;
        QString words;
        QString spoken;
    };
    static LineTexts TextsOf(const AnimationFrame& frame);
    QList<LineTexts> lines_;
    int batches_ = 0;
    QList<QMetaObject::Connection> scrollLinks_;  // cut when the view goes: the lists may outlive it
    bool scrolling_ = false;                      // one list follows the other, not back
    int editing_ = 0;
    class Edit {
    public:
        explicit Edit(FrameListView& view);
        ~Edit();
        Edit(const Edit&) = delete;
        Edit& operator=(const Edit&) = delete;

    private:
        FrameListView& view_;
    };
    std::vector<AnimationFrame> pending_;  // appended during a batch, not shown yet
};

}  // namespace tavrimo
