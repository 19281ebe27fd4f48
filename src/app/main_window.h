#pragma once
// frmMain, the editor window, and the map of the program around it.
//
// The program has two layers. The core (colour/, app/model/, script/) is
// standard C++ and knows the formats: palette, name documents (RTF), coded
// names, the frame list and the preview's stepping, scripts and the game
// configuration. The Qt layer shows and edits, and holds no format logic of
// its own: base/ (the application's properties, twips, Qt text to and from
// the core's), commands/ (the work of the commands: saving and binding,
// opening, copying, the toolbar's table, the file dialog, help, About) and,
// above them, app/ (this window, its controls and handlers, start-up). The
// help viewer (help_viewer/) is a program of its own.
//
// frmMain owns all editing state for as long as it exists: the FrameList
// with its picked frame, the preview's position and the current file. Each
// control event has one short handler named after the control and the event
// (addButton_Click, rtList_DblClick...). The handlers are public so that the
// menu, the toolbar, start-up and the tests run the very same code. Their
// bodies are split by subject: layout and lifetime (main_window.cpp), the
// frame list (frame_list_handlers.cpp), name editing (name_editing.cpp), the
// preview (preview_handlers.cpp), menus and toolbar (menus.cpp), and the
// commands (command_handlers.cpp), which hand the window's state to commands/.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/model/frame_list.h"
#include "app/model/preview.h"
#include "colour/coloured_text.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolBar;

namespace tavrimo {

class CommonDialog;
class HelpViewer;
class ImageList;
class RichTextBox;
struct PaletteColour;
struct WindowBounds;

// The game hints for a stored name, one sentence a line; empty when none.
QString FrameHintNote(const std::string& nameRtf);

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // Lifetime
    void Form_Load();
    void Form_Unload();
    void Form_Terminate();  // when the object goes: unloads a window still open

    // Frame list
    void addButton_Click();
    void changeButton_Click();
    void removeButton_Click();
    void rtList_Click();
    void rtList_DblClick();
    void rtList_LostFocus();
    void clearDelayHighlight();
    void mnuFileNew_Click();
    bool AddFrame();  // Add without the message: false when the list is full

    // Name editing
    void redButton_Click();
    void greenButton_Click();
    void yellowButton_Click();
    void blueButton_Click();
    void ltBlueButton_Click();
    void pinkButton_Click();
    void whiteButton_Click();
    void blackButton_Click();
    void redOrigButton_Click();
    void rtName_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void rtDelay_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool ShowCodedName(std::string_view codedName);  // false: refused
    void SetDelayText(std::string_view delayText);   // as plain text

    // Preview
    void nameTimer_Timer();

    // Commands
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
    bool WriteScript();       // false when the script was not written
    bool UpdateGameConfig();  // false when the configuration was not updated

    // State, for the commands and for tests
    const FrameList& frames() const { return frames_; }
    int frameCount() const { return frames_.frameCount(); }
    int selectedFrame() const { return frames_.selectedFrame(); }
    int previewPosition() const { return preview_.previewPosition(); }
    const QString& currentFile() const { return currentFile_; }

    CommonDialog& commonDialog() { return *dlgCommonDialog; }
    void setHelpViewer(HelpViewer* viewer) { helpViewer_ = viewer; }
    // The message shown for a command that failed from the menu; tests watch it.
    QString lastCommandFailure() const { return lastCommandFailure_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout and lifetime (main_window.cpp)
    void createControls();
    void createColourButtons();
    void createStatusBar();
    void setTabOrder_();
    void placeToolBar();
    void applyBounds(const WindowBounds& bounds);
    WindowBounds currentBounds() const;
    void updateClock();

    // Menus and toolbar (menus.cpp)
    void createActions();
    void createMenus();
    void createToolBar();
    void runFromMenu(const std::function<void()>& handler);

    // Frame list helpers (frame_list_handlers.cpp)
    void appendListLine(const std::string& nameRtf);
    void selectListLine(int line);
    void takeDelayItem(int row);
    void enableFrameButtons(bool enabled);

    void ApplyColour(const PaletteColour& colour);
    void wakePreview();

    // Game hints (game_hints.cpp)
    void updateNameHint();
    void framesChanged();  // after every change of the frame list

public:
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
    QAction* mnuFileExit = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearchForHelpOn = nullptr;
    QAction* mnuHelpAbout = nullptr;

private:
    FrameList frames_;
    QStringList frameNotes_;  // game hints per frame, in step with frames_
    Preview preview_;
    std::string shownNameRtf_;  // what rtShow holds
    QString currentFile_;
    QTimer* clock_ = nullptr;
    bool shownOnce_ = false;
    QSize intendedOuterSize_;  // the stored outer size, applied in full once the frame is known
    HelpViewer* helpViewer_ = nullptr;
    QString lastCommandFailure_;
};

}  // namespace tavrimo
