// Undo and Redo of the frame list, and the edits that reorder it: Move Up,
// Move Down and Duplicate. The history is the document's; the Edit menu's
// items always act on it. In the name and delay boxes Ctrl+Z and Ctrl+Y undo
// and redo typing while there is typing since the frame list last changed,
// and reach the frame list's history otherwise.

#include <QKeyEvent>
#include <QUndoStack>

#include "app/main_window.h"
#include "app/rich_text_box.h"

namespace tavrimo {

// The picked frame moves and stays picked, so the key can be pressed again.
void frmMain::mnuEditMoveUp_Click() { document_->movePicked(-1); }
void frmMain::mnuEditMoveDown_Click() { document_->movePicked(1); }

// A copy of the picked frame goes after it and is picked in its place.
void frmMain::mnuEditDuplicate_Click()
{
    if (document_->pickedFrame() == 0)
        return;
    if (!document_->duplicatePicked())
        tellListFull();
}

// From a ShortcutOverride in a box: true when the key is the history's, so
// the box must not take it for its own typing.
bool frmMain::undoKey(QObject* watched, QKeyEvent* key)
{
    if (watched != rtName && watched != rtDelay)
        return false;
    const QTextDocument* typing = static_cast<RichTextBox*>(watched)->document();
    const QKeyCombination combination = key->keyCombination();
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo = key->matches(QKeySequence::Redo) || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)
        || combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
    return (undo && !typing->isUndoAvailable()) || (redo && !typing->isRedoAvailable());
}

}  // namespace tavrimo
