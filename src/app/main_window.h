#pragma once
// frmMain, the editor window, and the map of the program around it.
//
// Two layers. The core is standard C++ and knows the formats: colour/
// (palette, name documents, coded names), model/ (the frame list, delays,
// the preview's stepping), effects/ (frames made from one name) and script/
// (scripts, the game configuration). The Qt layer holds no format logic:
// base/ (the application's properties, twips, Qt text to and from the
// core's), commands/ (each command's work as a function: save and bind, open,
// copy, the toolbar's table, the file dialog with the game's folders, help,
// About) and, above them, app/ (this window, start-up and the command
// line). The help viewer (help_viewer/) is a program of its own.
//
// The window is layout and wiring. The FrameDocument (document/) owns the
// frames, the picked frame, the current file and the history of edits; each
// handler asks it for an edit, and the views (the frame list, the preview,
// the hints, the action states) follow what it reports, whatever made the
// change. The bodies by subject: main_window.cpp (layout, lifetime),
// document_views.cpp (what follows the document), frame_list_handlers.cpp,
// frame_list_history.cpp, name_editing.cpp, preview_handlers.cpp,
// game_hints.cpp, menus.cpp, command_handlers.cpp, unsaved_work.cpp.
//
// The window's contract: the controls' and menu items' objectNames and the
// handlers' names (addButton_Click...) are the names the program was
// designed with, hence their spelling; tests, settings and the help reach the
// window through those objectNames, and the handlers are private slots.

#include <QHash>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/preview_player.h"
#include "document/frame_document.h"
#include "effects/effects.h"
#include "model/frame_list.h"
#include "model/preview.h"
#include "script/game_variables.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class QKeyEvent;
class QToolBar;
class QUndoStack;

namespace tavrimo {

class CommonDialog;
class FrameListView;
class HelpViewer;
class ImageList;
class RichTextBox;
struct PaletteColour;
struct WindowBounds;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // What the program's start calls: it loads the window before showing it,
    // and opens a file named on the command line once the window is shown.
    void Form_Load();
    // Open without the dialog: `file` is a full path; failures are shown as
    // from the menu.
    void OpenFile(const QString& file);
    // The coded name in colour in the name box, replacing it; false: refused.
    // Open's replay and Import Name show their names through it.
    bool ShowCodedName(std::string_view codedName);

    // State. The controls are reached by their objectNames.
    const FrameDocument& document() const { return *document_; }
    const FrameList& frames() const { return document_->frames(); }
    int frameCount() const { return document_->frameCount(); }
    int selectedFrame() const { return document_->frames().selectedFrame(); }
    int previewPosition() const { return preview_->previewPosition(); }
    const QString& currentFile() const { return document_->currentFile(); }
    const QUndoStack& history() const { return *document_->history(); }
    // Where frames not yet saved are kept (unsaved_work.cpp); empty: nowhere.
    void setUnsavedFramesFile(const QString& file) { unsavedFramesFile_ = file; }
    const QString& unsavedFramesFile() const { return unsavedFramesFile_; }
    // The viewer the help commands call; null: tavrimo-help.
    void setHelpViewer(HelpViewer* viewer) { helpViewer_ = viewer; }
    // The message shown for a command that failed from the menu; tests watch it.
    QString lastCommandFailure() const { return lastCommandFailure_; }

private slots:
    // Frame list (frame_list_handlers.cpp)
    void addButton_Click();
    void changeButton_Click();
    void removeButton_Click();
    void rtList_Click();
    void rtList_DblClick();
    void rtList_LostFocus();
    void delayList_Click();  // picks the clicked delay's frame, as its line would
    void mnuFileNew_Click();

    // Name editing (name_editing.cpp). The nine colour buttons are one
    // button group whose click gives ApplyColour the palette digit.
    void rtName_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void rtDelay_KeyDown(int key, Qt::KeyboardModifiers modifiers);

    // Preview (preview_handlers.cpp)
    void nameTimer_Timer();

    // Commands (command_handlers.cpp, menus.cpp)
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void mnuEditCopy_Click();
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void mnuHelpAbout_Click();
    void tbToolBar_ButtonClick(QAction* button);

    // Reordering the frame list (frame_list_history.cpp). Undo and Redo are
    // the history's own actions, named after the step they take back.
    void mnuEditMoveUp_Click();
    void mnuEditMoveDown_Click();
    void mnuEditDuplicate_Click();

    // Further commands beside the specified ones.
    void mnuEditPasteCodedName_Click();   // name_editing.cpp
    void mnuFileImportName_Click();       // command_handlers.cpp
    void mnuFileExportAnimation_Click();  // export_handlers.cpp
    void mnuViewGamePace_Click();         // preview_handlers.cpp
    void mnuViewGameColours_Click();

private:
    // Lifetime: the close runs Form_Unload, the destructor Form_Terminate.
    void Form_Unload();
    void Form_Terminate();  // unloads a window still open

    // Procedures the handlers share.
    bool AddFrame();  // Add without the message: false when the list is full
    void clearDelayHighlight();
    void SetDelayText(std::string_view delayText);  // as plain text
    bool WriteScript();                             // false when the script was not written
    bool UpdateGameConfig();                        // false when the configuration was not updated

    // Layout and lifetime (main_window.cpp)
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void createControls();
    void createColourButtons();
    void createColourKeys();  // colour_keys.cpp
    void describeControls();  // accessible_names.cpp: what assistive technology reads
    void describeName();      // the name box's coded name and colours in words
    void createStatusBar();
    void setTabOrder_();
    void placeToolBar();
    void applyBounds(const WindowBounds& bounds);
    WindowBounds currentBounds() const;
    void placeFirstTime();
    void fitFrame();
    QMargins frameWidths() const;
    void updateClock();

    // Menus and toolbar (menus.cpp)
    struct MenuRow;
    void createActions();  // and the menus that hold them
    void createMenus();
    void addMenuRow(const MenuRow& row);
    void createToolBar();
    void runFromMenu(const std::function<void()>& handler);
    void openScript(const QString& file);  // command_handlers.cpp

    // Frame list (frame_list_handlers.cpp)
    AnimationFrame editedFrame() const;
    void enableFrameButtons(bool enabled);
    void tellListFull();
    // Appends as one step named `change`; says so when there is no room.
    void appendFrames(const QString& change, const std::vector<AnimationFrame>& frames);

    // What follows the document (document_views.cpp).
    void followDocument();
    void showFrameListChange(const FrameListChange& change);
    void showPickedFrame(int number);
    void editsFinished();

    // Undo and Redo from the name and delay boxes (frame_list_history.cpp).
    bool undoKey(QObject* watched, QKeyEvent* key);

    // Frames not yet saved (unsaved_work.cpp).
    void keepUnsavedFramesSoon();
    void keepUnsavedFrames();
    void offerUnsavedFrames();
    void setStatusNote(const QString& note);

    void pasteFrames(const QString& text);  // name_editing.cpp
    void updateGamePace();                  // preview_handlers.cpp
    void createProfileMenu();
    GameProfile gameProfile() const;
    void currentFileChanged();
    void keepKeyWithFile(const QString& file);  // command_handlers.cpp
    void createEffectsMenu(QMenu* menu);        // effect_handlers.cpp: an item per effect
    void showEffect(Effect effect);             // effect_handlers.cpp

    void ApplyColour(const PaletteColour& colour);        // name_editing.cpp
    void followFrameList(const FrameListChange& change);  // preview_handlers.cpp
    void updateNameHint();                                // game_hints.cpp
    void updateScriptHint();                              // game_hints.cpp: after the list changed

    // Controls, named as their objectNames.
    QWidget* clientArea = nullptr;
    QToolBar* tbToolBar = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    RichTextBox* rtShow = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    RichTextBox* rtList = nullptr;
    QListWidget* delayList = nullptr;
    RichTextBox* rtName = nullptr;
    RichTextBox* rtDelay = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* changeButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* redButton = nullptr;
    QPushButton* greenButton = nullptr;
    QPushButton* yellowButton = nullptr;
    QPushButton* blueButton = nullptr;
    QPushButton* ltBlueButton = nullptr;
    QPushButton* pinkButton = nullptr;
    QPushButton* whiteButton = nullptr;
    QPushButton* blackButton = nullptr;
    QPushButton* redOrigButton = nullptr;
    QButtonGroup* colourButtons_ = nullptr;  // the nine above, by palette digit
    QLineEdit* activationKey = nullptr;
    QLabel* Picture1 = nullptr;
    QStatusBar* sbStatusBar = nullptr;
    QLabel* statusText = nullptr;
    QLabel* statusDate = nullptr;
    QLabel* statusTime = nullptr;
    QTimer* nameTimer = nullptr;
    CommonDialog* dlgCommonDialog = nullptr;
    ImageList* imlToolbarIcons = nullptr;

    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileExportAnimation = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    QAction* mnuEditMoveUp = nullptr;
    QAction* mnuEditMoveDown = nullptr;
    QAction* mnuEditDuplicate = nullptr;
    QAction* mnuEditPasteCodedName = nullptr;
    QAction* mnuFileImportName = nullptr;
    QAction* mnuViewGamePace = nullptr;
    QAction* mnuViewGameColours = nullptr;
    QMenu* mnuViewProfile = nullptr;
    QAction* mnuViewProfileOriginal = nullptr;
    QAction* mnuViewProfileOpenSource = nullptr;
    QMenu* mnuEffects = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearchForHelpOn = nullptr;
    QAction* mnuHelpAbout = nullptr;

    // State
    FrameDocument* document_ = nullptr;
    std::unique_ptr<FrameListView> frameList_;  // rtList and delayList, in step with the document
    std::unique_ptr<PreviewPlayer> preview_;    // plays the document's frames in rtShow, stepped by nameTimer
    QString scriptSizeNote_;                    // when the list's script would not fit the original game
    bool scriptHintDue_ = false;
    QString statusNote_;  // what the last Open or Save has to say, until the next edit
    QString unsavedFramesFile_;
    QTimer* keepUnsaved_ = nullptr;
    GameProfile folderProfile_ = GameProfile::Original;  // the game beside the current file
    std::optional<GameProfile> chosenProfile_;           // View > Game Profile; none: the game beside the script
    QString gamePaceNote_;                               // which game's pace the preview keeps, while it does
    std::map<Effect, EffectSettings> effectSettings_;    // as last applied in this run
    // The Activation Key box's text for each file that was the current one,
    // and the file the box's text goes with now.
    QHash<QString, QString> keysOfFiles_;
    QString keyFile_;
    QTimer* clock_ = nullptr;
    bool shownOnce_ = false;
    QRect intendedOuter_;  // the stored outer frame, placed in full once the frame's width is known
    bool framePending_ = false;
    HelpViewer* helpViewer_ = nullptr;
    QString lastCommandFailure_;
};

}  // namespace tavrimo
