// The menu bar and the toolbar of the main window, and the commands that
// belong to neither file nor help: the View toggles and Exit. The toolbar
// runs the same handlers as the menu.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <exception>

#include "app/main_window.h"
#include "commands/toolbar.h"

namespace tavrimo {

// The menu bar as data: each menu, then each command in menu order with its
// objectName, caption, keys and handler; a row without a name is a named
// separator. Undo and Redo are the history's own actions.
struct frmMain::MenuRow {
    // Names which window field holds the row's menu; it is read only after createMenus has filled
    // those fields, which lets the row table be static.
    QMenu* frmMain::*menu;
    // A separator row has no caption, yet still sets this name as its objectName so tests and
    // settings can find it.
    const char* name;  // objectName; a separator's when there is no caption
    const char* caption;
    // A default QKeyCombination means "no key"; addMenuRow skips it, so a row gets zero, one or
    // two shortcuts (Redo: Ctrl+Y and Ctrl+Shift+Z).
    QKeyCombination key = {};
    QKeyCombination otherKey = {};
    // Null leaves the action unconnected here; Undo and Redo rely on the behaviour of the
    // history's own actions.
    void (frmMain::*handler)() = nullptr;
    // The window field that receives the action; if it is already set, addMenuRow reuses that
    // action rather than making a new one.
    QAction* frmMain::*action = nullptr;
    // Bits combined with |; for example, Checkable | Checked (3) makes a toggle that starts
    // ticked, as the Toolbar and Status Bar items do.
    enum Flag { Plain = 0, Checkable = 1, Checked = 2, WindowKey = 4 };
    int flags = Plain;
};

// Fills the menu bar: menus first, then the history's actions, then each row in table order, then
// the profile and effects menus.
void frmMain::createActions()
{
    using R = MenuRow;
    // Additions beside the specified items take none of their letters or keys.
    static const MenuRow rows[] = {
        {&frmMain::mnuFile,
         "mnuFileNew",
         "&New",
         Qt::CTRL | Qt::Key_N,
         {},
         &frmMain::mnuFileNew_Click,
         &frmMain::mnuFileNew,
         R::WindowKey},
        {&frmMain::mnuFile, "mnuFileOpen", "&Open...", {}, {}, &frmMain::mnuFileOpen_Click, &frmMain::mnuFileOpen},
        {&frmMain::mnuFile, "mnuFileBar0", nullptr},
        {&frmMain::mnuFile, "mnuFileSave", "&Save", {}, {}, &frmMain::mnuFileSave_Click, &frmMain::mnuFileSave},
        {&frmMain::mnuFile,
         "mnuFileSaveAs",
         "Save &As...",
         {},
         {},
         &frmMain::mnuFileSaveAs_Click,
         &frmMain::mnuFileSaveAs},
        {&frmMain::mnuFile,
         "mnuFileExportAnimation",
         "&Export Animation...",
         {},
         {},
         &frmMain::mnuFileExportAnimation_Click,
         &frmMain::mnuFileExportAnimation},
        {&frmMain::mnuFile,
         "mnuFileImportName",
         "&Import Name From Configuration...",
         {},
         {},
         &frmMain::mnuFileImportName_Click,
         &frmMain::mnuFileImportName},
        {&frmMain::mnuFile, "mnuFileBar1", nullptr},
        {&frmMain::mnuFile, "mnuFileExit", "E&xit", {}, {}, &frmMain::mnuFileExit_Click, &frmMain::mnuFileExit},

        {&frmMain::mnuEdit,
         "mnuEditCopy",
         "&Copy",
         Qt::CTRL | Qt::Key_C,
         {},
         &frmMain::mnuEditCopy_Click,
         &frmMain::mnuEditCopy,
         R::WindowKey},
        {&frmMain::mnuEdit, "mnuEditBar0", nullptr},
        {&frmMain::mnuEdit, "mnuEditUndo", "&Undo", Qt::CTRL | Qt::Key_Z, {}, nullptr, &frmMain::mnuEditUndo},
        {&frmMain::mnuEdit, "mnuEditRedo", "&Redo", Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, nullptr,
         &frmMain::mnuEditRedo},
        {&frmMain::mnuEdit, "mnuEditBar1", nullptr},
        {&frmMain::mnuEdit,
         "mnuEditPasteCodedName",
         "&Paste Coded Name",
         Qt::CTRL | Qt::SHIFT | Qt::Key_V,
         {},
         &frmMain::mnuEditPasteCodedName_Click,
         &frmMain::mnuEditPasteCodedName},
        {&frmMain::mnuEdit, "mnuEditBar2", nullptr},
        {&frmMain::mnuEdit,
         "mnuEditMoveUp",
         "&Move Up",
         Qt::ALT | Qt::Key_Up,
         {},
         &frmMain::mnuEditMoveUp_Click,
         &frmMain::mnuEditMoveUp},
        {&frmMain::mnuEdit,
         "mnuEditMoveDown",
         "Move &Down",
         Qt::ALT | Qt::Key_Down,
         {},
         &frmMain::mnuEditMoveDown_Click,
         &frmMain::mnuEditMoveDown},
        {&frmMain::mnuEdit,
         "mnuEditDuplicate",
         "Dup&licate",
         Qt::CTRL | Qt::Key_D,
         {},
         &frmMain::mnuEditDuplicate_Click,
         &frmMain::mnuEditDuplicate},

        {&frmMain::mnuView,
         "mnuViewToolbar",
         "&Toolbar",
         {},
         {},
         &frmMain::mnuViewToolbar_Click,
         &frmMain::mnuViewToolbar,
         R::Checkable | R::Checked},
        {&frmMain::mnuView,
         "mnuViewStatusBar",
         "Status &Bar",
         {},
         {},
         &frmMain::mnuViewStatusBar_Click,
         &frmMain::mnuViewStatusBar,
         R::Checkable | R::Checked},
        {&frmMain::mnuView, "mnuViewBar0", nullptr},
        // Off: the preview as specified.
        {&frmMain::mnuView,
         "mnuViewGamePace",
         "Game &Pace",
         {},
         {},
         &frmMain::mnuViewGamePace_Click,
         &frmMain::mnuViewGamePace,
         R::Checkable},
        {&frmMain::mnuView,
         "mnuViewGameColours",
         "Game &Colours",
         {},
         {},
         &frmMain::mnuViewGameColours_Click,
         &frmMain::mnuViewGameColours,
         R::Checkable},

        {&frmMain::mnuHelp,
         "mnuHelpContents",
         "&Contents",
         {},
         {},
         &frmMain::mnuHelpContents_Click,
         &frmMain::mnuHelpContents},
        {&frmMain::mnuHelp,
         "mnuHelpSearchForHelpOn",
         "&Search For Help On...",
         {},
         {},
         &frmMain::mnuHelpSearchForHelpOn_Click,
         &frmMain::mnuHelpSearchForHelpOn},
        {&frmMain::mnuHelp, "mnuHelpBar0", nullptr},
        {&frmMain::mnuHelp, "mnuHelpAbout", "&About ", {}, {}, &frmMain::mnuHelpAbout_Click, &frmMain::mnuHelpAbout},
    };
    // Must come before the rows, because addMenuRow reads this->*row.menu and a menu not yet
    // created would be null.
    createMenus();
    // The history's items follow it themselves and name the step: "Undo Remove".
    mnuEditUndo = document_->history()->createUndoAction(this, QStringLiteral("&Undo"));
    // Both history actions are stored before the loop, so their rows find the field set and only
    // rename, key and place them; without this, Undo and Redo would become plain actions tied to
    // nothing.
    mnuEditRedo = document_->history()->createRedoAction(this, QStringLiteral("&Redo"));
    for (const MenuRow& row : rows)
        addMenuRow(row);
    createProfileMenu();
    // mnuEffects already exists from createMenus, between View and Help; its items come from the
    // effects' table, not from rows.
    createEffectsMenu(mnuEffects);  // from the effects' own table
}

void frmMain::addMenuRow(const MenuRow& row)
{
    QMenu* menu = this->*row.menu;
    // A null caption marks a separator.
    if (!row.caption) {
        menu->addSeparator()->setObjectName(QLatin1String(row.name));
        return;
    }
    // A reference, so a newly made action is stored back into the window's own field.
    QAction*& action = this->*row.action;
    if (!action)
        action = new QAction(QString::fromLatin1(row.caption), this);
    action->setObjectName(QLatin1String(row.name));
    // setShortcuts replaces any shortcuts the action had with the row's; an empty list leaves it
    // with none.
    QList<QKeySequence> keys;
    for (QKeyCombination key : {row.key, row.otherKey})
        if (key != QKeyCombination())
            keys << QKeySequence(key);
    action->setShortcuts(keys);
    // Only flagged rows get their context set here; the others keep the context the action already
    // has.
    if (row.flags & MenuRow::WindowKey)
        action->setShortcutContext(Qt::WindowShortcut);
    // Checked alone does nothing visible; each row that sets it also sets Checkable.
    action->setCheckable(row.flags & MenuRow::Checkable);
    action->setChecked(row.flags & MenuRow::Checked);
    // Each trigger goes through runFromMenu, so a thrown failure becomes a warning box and
    // lastCommandFailure_ rather than escaping the event loop.
    if (row.handler)
        connect(action, &QAction::triggered, this,
                [this, handler = row.handler] { runFromMenu([this, handler] { (this->*handler)(); }); });
    menu->addAction(action);
}

void frmMain::createMenus()
{
    static const struct {
        QMenu* frmMain::*menu;
        const char* name;
        const char* caption;
    } menus[] = {
        {&frmMain::mnuFile, "mnuFile", "&File"}, {&frmMain::mnuEdit, "mnuEdit", "&Edit"},
        {&frmMain::mnuView, "mnuView", "&View"}, {&frmMain::mnuEffects, "mnuEffects", "Effe&cts"},
        {&frmMain::mnuHelp, "mnuHelp", "&Help"},
    };
    for (const auto& entry : menus) {
        // Menus join the bar in table order, giving File, Edit, View, Effects, Help.
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(entry.caption));
        menu->setObjectName(QLatin1String(entry.name));
        // Items that explain themselves (View > Game Pace) say it on hover;
        // items without a tooltip of their own show none.
        menu->setToolTipsVisible(true);
        // Stores the menu in the window field the rows point at.
        this->*entry.menu = menu;
    }
}

void frmMain::createToolBar()
{
    // The image list comes first because NewToolBar takes it by reference for its icons.
    imlToolbarIcons = NewToolbarImages(this);
    tbToolBar = NewToolBar(clientArea, *imlToolbarIcons);
    // actionTriggered passes the clicked button's action, whose data string the handler reads.
    connect(tbToolBar, &QToolBar::actionTriggered, this, &frmMain::tbToolBar_ButtonClick);
    placeToolBar();
}

void frmMain::tbToolBar_ButtonClick(QAction* button)
{
    // A command started here that fails ends quietly; what it changed stays.
    try {
        // The data string picks the handler; any other key does nothing. The handlers are called
        // directly, not through runFromMenu, so a failure shows no message and leaves
        // lastCommandFailure_ unchanged.
        const QString key = button->data().toString();
        if (key == QLatin1String("New"))
            mnuFileNew_Click();
        else if (key == QLatin1String("Open"))
            mnuFileOpen_Click();
        else if (key == QLatin1String("Save"))
            mnuFileSave_Click();
        else if (key == QLatin1String("Copy"))
            mnuEditCopy_Click();
    } catch (const std::exception&) {}
}

// Runs one menu command and turns a std::exception into a warning box titled with the window's
// title.
void frmMain::runFromMenu(const std::function<void()>& handler)
{
    try {
        // Cleared before every run, so after a successful command the failure text is empty.
        lastCommandFailure_.clear();
        handler();
    } catch (const std::exception& failure) {
        // The exception text is read as UTF-8 and kept for tests before it is shown.
        lastCommandFailure_ = QString::fromUtf8(failure.what());
        QMessageBox::warning(this, windowTitle(), lastCommandFailure_);
    }
}

// The action has already inverted its check mark; the bar follows it.
void frmMain::mnuViewToolbar_Click() { tbToolBar->setVisible(mnuViewToolbar->isChecked()); }
// As with the toolbar, the check mark is already toggled when this runs; the bar just follows it.
void frmMain::mnuViewStatusBar_Click() { sbStatusBar->setVisible(mnuViewStatusBar->isChecked()); }

// close() goes through closeEvent, which runs Form_Unload.
void frmMain::mnuFileExit_Click() { close(); }

}  // namespace tavrimo
