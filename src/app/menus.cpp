// The menu bar and the toolbar of the main window, and the commands that
// belong to neither file nor help: the View toggles and Exit. The toolbar
// runs the same handlers as the menu.

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoStack>
#include <exception>

#include "app/main_window.h"
#include "commands/toolbar.h"

namespace tavrimo {
namespace {

QAction* NewAction(QObject* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    return action;
}

void NameSeparator(QAction* separator, const char* name) { separator->setObjectName(QLatin1String(name)); }

}  // namespace

void frmMain::createActions()
{
    mnuFileNew = NewAction(this, "mnuFileNew", QStringLiteral("&New"));
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = NewAction(this, "mnuFileOpen", QStringLiteral("&Open..."));
    mnuFileSave = NewAction(this, "mnuFileSave", QStringLiteral("&Save"));
    mnuFileSaveAs = NewAction(this, "mnuFileSaveAs", QStringLiteral("Save &As..."));
    mnuFileExit = NewAction(this, "mnuFileExit", QStringLiteral("E&xit"));
    mnuEditCopy = NewAction(this, "mnuEditCopy", QStringLiteral("&Copy"));
    mnuEditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuViewToolbar = NewAction(this, "mnuViewToolbar", QStringLiteral("&Toolbar"));
    mnuViewStatusBar = NewAction(this, "mnuViewStatusBar", QStringLiteral("Status &Bar"));
    for (QAction* toggle : {mnuViewToolbar, mnuViewStatusBar}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    mnuHelpContents = NewAction(this, "mnuHelpContents", QStringLiteral("&Contents"));
    mnuHelpSearchForHelpOn = NewAction(this, "mnuHelpSearchForHelpOn", QStringLiteral("&Search For Help On..."));
    mnuHelpAbout = NewAction(this, "mnuHelpAbout", QStringLiteral("&About "));
    for (QAction* action : {mnuFileNew, mnuEditCopy})
        action->setShortcutContext(Qt::WindowShortcut);

    // Additions beside the menus above; none takes their letters or keys.
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("undoStack"));
    mnuEditUndo = NewAction(this, "mnuEditUndo", QStringLiteral("&Undo"));
    mnuEditUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEditRedo = NewAction(this, "mnuEditRedo", QStringLiteral("&Redo"));
    mnuEditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    mnuEditUndo->setEnabled(false);
    mnuEditRedo->setEnabled(false);
    connect(undoStack_, &QUndoStack::canUndoChanged, mnuEditUndo, &QAction::setEnabled);
    connect(undoStack_, &QUndoStack::canRedoChanged, mnuEditRedo, &QAction::setEnabled);
    // The item names the change: "Undo Remove".
    // The stack still speaks while the window goes: the items, not the window.
    connect(undoStack_, &QUndoStack::undoTextChanged, mnuEditUndo, [undo = mnuEditUndo](const QString& change) {
        undo->setText(change.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + change);
    });
    connect(undoStack_, &QUndoStack::redoTextChanged, mnuEditRedo, [redo = mnuEditRedo](const QString& change) {
        redo->setText(change.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + change);
    });
    mnuEditMoveUp = NewAction(this, "mnuEditMoveUp", QStringLiteral("&Move Up"));
    mnuEditMoveUp->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    mnuEditMoveDown = NewAction(this, "mnuEditMoveDown", QStringLiteral("Move &Down"));
    mnuEditMoveDown->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    mnuEditDuplicate = NewAction(this, "mnuEditDuplicate", QStringLiteral("Dup&licate"));
    mnuEditDuplicate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuEditPasteCodedName = NewAction(this, "mnuEditPasteCodedName", QStringLiteral("&Paste Coded Name"));
    mnuEditPasteCodedName->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    mnuFileImportName = NewAction(this, "mnuFileImportName", QStringLiteral("&Import Name From Configuration..."));
    mnuViewGamePace = NewAction(this, "mnuViewGamePace", QStringLiteral("Game &Pace"));
    mnuViewGameColours = NewAction(this, "mnuViewGameColours", QStringLiteral("Game &Colours"));
    for (QAction* toggle : {mnuViewGamePace, mnuViewGameColours})
        toggle->setCheckable(true);  // off: the preview as specified

    auto route = [this](QAction* action, void (frmMain::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { runFromMenu([this, handler] { (this->*handler)(); }); });
    };
    route(mnuFileNew, &frmMain::mnuFileNew_Click);
    route(mnuFileOpen, &frmMain::mnuFileOpen_Click);
    route(mnuFileSave, &frmMain::mnuFileSave_Click);
    route(mnuFileSaveAs, &frmMain::mnuFileSaveAs_Click);
    route(mnuFileExit, &frmMain::mnuFileExit_Click);
    route(mnuEditCopy, &frmMain::mnuEditCopy_Click);
    route(mnuViewToolbar, &frmMain::mnuViewToolbar_Click);
    route(mnuViewStatusBar, &frmMain::mnuViewStatusBar_Click);
    route(mnuHelpContents, &frmMain::mnuHelpContents_Click);
    route(mnuHelpSearchForHelpOn, &frmMain::mnuHelpSearchForHelpOn_Click);
    route(mnuHelpAbout, &frmMain::mnuHelpAbout_Click);
    route(mnuEditUndo, &frmMain::mnuEditUndo_Click);
    route(mnuEditRedo, &frmMain::mnuEditRedo_Click);
    route(mnuEditMoveUp, &frmMain::mnuEditMoveUp_Click);
    route(mnuEditMoveDown, &frmMain::mnuEditMoveDown_Click);
    route(mnuEditDuplicate, &frmMain::mnuEditDuplicate_Click);
    route(mnuEditPasteCodedName, &frmMain::mnuEditPasteCodedName_Click);
    route(mnuFileImportName, &frmMain::mnuFileImportName_Click);
    route(mnuViewGamePace, &frmMain::mnuViewGamePace_Click);
    route(mnuViewGameColours, &frmMain::mnuViewGameColours_Click);
}

void frmMain::createMenus()
{
    QMenuBar* bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addAction(mnuFileNew);
    mnuFile->addAction(mnuFileOpen);
    NameSeparator(mnuFile->addSeparator(), "mnuFileBar0");
    mnuFile->addAction(mnuFileSave);
    mnuFile->addAction(mnuFileSaveAs);
    mnuFile->addAction(mnuFileImportName);
    NameSeparator(mnuFile->addSeparator(), "mnuFileBar1");
    mnuFile->addAction(mnuFileExit);

    mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuEdit->addAction(mnuEditCopy);
    NameSeparator(mnuEdit->addSeparator(), "mnuEditBar0");
    mnuEdit->addAction(mnuEditUndo);
    mnuEdit->addAction(mnuEditRedo);
    NameSeparator(mnuEdit->addSeparator(), "mnuEditBar1");
    mnuEdit->addAction(mnuEditPasteCodedName);
    NameSeparator(mnuEdit->addSeparator(), "mnuEditBar2");
    mnuEdit->addAction(mnuEditMoveUp);
    mnuEdit->addAction(mnuEditMoveDown);
    mnuEdit->addAction(mnuEditDuplicate);

    mnuView = bar->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    mnuView->addAction(mnuViewToolbar);
    mnuView->addAction(mnuViewStatusBar);
    NameSeparator(mnuView->addSeparator(), "mnuViewBar0");
    mnuView->addAction(mnuViewGamePace);
    mnuView->addAction(mnuViewGameColours);

    mnuEffects = bar->addMenu(QStringLiteral("Effe&cts"));
    mnuEffects->setObjectName(QStringLiteral("mnuEffects"));
    createEffectsMenu(mnuEffects);

    mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->addAction(mnuHelpContents);
    mnuHelp->addAction(mnuHelpSearchForHelpOn);
    NameSeparator(mnuHelp->addSeparator(), "mnuHelpBar0");
    mnuHelp->addAction(mnuHelpAbout);
}

void frmMain::createToolBar()
{
    imlToolbarIcons = NewToolbarImages(this);
    tbToolBar = NewToolBar(clientArea, *imlToolbarIcons);
    connect(tbToolBar, &QToolBar::actionTriggered, this, &frmMain::tbToolBar_ButtonClick);
    placeToolBar();
}

void frmMain::tbToolBar_ButtonClick(QAction* button)
{
    // A command started here that fails ends quietly; what it changed stays.
    try {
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

void frmMain::runFromMenu(const std::function<void()>& handler)
{
    try {
        lastCommandFailure_.clear();
        handler();
    } catch (const std::exception& failure) {
        lastCommandFailure_ = QString::fromUtf8(failure.what());
        QMessageBox::warning(this, windowTitle(), lastCommandFailure_);
    }
}

// The action has already inverted its check mark; the bar follows it.
void frmMain::mnuViewToolbar_Click() { tbToolBar->setVisible(mnuViewToolbar->isChecked()); }
void frmMain::mnuViewStatusBar_Click() { sbStatusBar->setVisible(mnuViewStatusBar->isChecked()); }

void frmMain::mnuFileExit_Click() { close(); }

}  // namespace tavrimo
