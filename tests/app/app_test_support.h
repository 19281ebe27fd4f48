#pragma once
// Helpers for the window tests: a main window with its settings in a
// throw-away place, its controls by name, message boxes answered as they
// appear, and the coloured content of the boxes read back.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>

#include "app/game_hints.h"
#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/name_document.h"
#include "colour/palette.h"
#include "commands/common_dialog.h"
#include "commands/image_list.h"
#include "test_support.h"

namespace tavrimo::test {

inline QString PlainName(const std::string& nameRtf)
{
    QString plain;
    for (const ColouredChar& c : ReadNameDocument(nameRtf).text)
        plain += ToQString(std::string(1, c.byte));
    return plain;
}

// The main window's controls, found by their objectNames; a missing one
// ends the test program.
class Controls {
public:
    explicit Controls(const frmMain& window) : window_(window) {}

private:
    const frmMain& window_;

    template <typename Control> Control* named(const char* name) const
    {
        auto* control = window_.findChild<Control*>(QLatin1String(name));
        if (!control)
            qFatal("The main window has no control named %s", name);
        return control;
    }

public:
    QWidget* clientArea = named<QWidget>("clientArea");
    QToolBar* tbToolBar = named<QToolBar>("tbToolBar");
    QGroupBox* Frame1 = named<QGroupBox>("Frame1");
    QGroupBox* Frame2 = named<QGroupBox>("Frame2");
    QGroupBox* Frame3 = named<QGroupBox>("Frame3");
    RichTextBox* rtShow = named<RichTextBox>("rtShow");
    QLabel* Label1 = named<QLabel>("Label1");
    QLabel* Label2 = named<QLabel>("Label2");
    RichTextBox* rtList = named<RichTextBox>("rtList");
    QListWidget* delayList = named<QListWidget>("delayList");
    RichTextBox* rtName = named<RichTextBox>("rtName");
    RichTextBox* rtDelay = named<RichTextBox>("rtDelay");
    QPushButton* addButton = named<QPushButton>("addButton");
    QPushButton* changeButton = named<QPushButton>("changeButton");
    QPushButton* removeButton = named<QPushButton>("removeButton");
    QPushButton* redButton = named<QPushButton>("redButton");
    QPushButton* greenButton = named<QPushButton>("greenButton");
    QPushButton* yellowButton = named<QPushButton>("yellowButton");
    QPushButton* blueButton = named<QPushButton>("blueButton");
    QPushButton* ltBlueButton = named<QPushButton>("ltBlueButton");
    QPushButton* pinkButton = named<QPushButton>("pinkButton");
    QPushButton* whiteButton = named<QPushButton>("whiteButton");
    QPushButton* blackButton = named<QPushButton>("blackButton");
    QPushButton* redOrigButton = named<QPushButton>("redOrigButton");
    QLineEdit* activationKey = named<QLineEdit>("activationKey");
    QLabel* Picture1 = named<QLabel>("Picture1");
    QStatusBar* sbStatusBar = named<QStatusBar>("sbStatusBar");
    QLabel* statusText = named<QLabel>("statusText");
    QLabel* statusDate = named<QLabel>("statusDate");
    QLabel* statusTime = named<QLabel>("statusTime");
    QTimer* nameTimer = named<QTimer>("nameTimer");
    CommonDialog* dlgCommonDialog = named<CommonDialog>("dlgCommonDialog");
    ImageList* imlToolbarIcons = named<ImageList>("imlToolbarIcons");

    QMenu* mnuFile = named<QMenu>("mnuFile");
    QMenu* mnuEdit = named<QMenu>("mnuEdit");
    QMenu* mnuView = named<QMenu>("mnuView");
    QMenu* mnuHelp = named<QMenu>("mnuHelp");
    QAction* mnuFileNew = named<QAction>("mnuFileNew");
    QAction* mnuFileOpen = named<QAction>("mnuFileOpen");
    QAction* mnuFileSave = named<QAction>("mnuFileSave");
    QAction* mnuFileSaveAs = named<QAction>("mnuFileSaveAs");
    QAction* mnuFileExit = named<QAction>("mnuFileExit");
    QAction* mnuEditCopy = named<QAction>("mnuEditCopy");
    QAction* mnuViewToolbar = named<QAction>("mnuViewToolbar");
    QAction* mnuViewStatusBar = named<QAction>("mnuViewStatusBar");
    QAction* mnuHelpContents = named<QAction>("mnuHelpContents");
    QAction* mnuHelpSearchForHelpOn = named<QAction>("mnuHelpSearchForHelpOn");
    QAction* mnuHelpAbout = named<QAction>("mnuHelpAbout");
};

inline void ClearSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
    settings.clear();
    settings.sync();
}

// Points the per-user settings store at a fresh directory. On Windows the
// store is the registry, which no path redirects: there the tests start from
// the program's own key emptied, and take turns with it (RESOURCE_LOCK).
inline void IsolateSettings(const QTemporaryDir& dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
#ifdef Q_OS_WIN
    ClearSettings();
#endif
}

// The main window as the program shows it, for one test function: settings
// emptied first, file dialogs Qt's own so tests can answer them.
class ShownWindow {
public:
    bool open()
    {
        ClearSettings();
        window_ = std::make_unique<frmMain>();
        controls_ = std::make_unique<Controls>(*window_);
        controls_->dlgCommonDialog->setUseNativeDialog(false);
        window_->Form_Load();
        window_->show();
        return QTest::qWaitForWindowExposed(window_.get());
    }
    void close()
    {
        controls_.reset();
        window_.reset();
    }
    frmMain& window() const { return *window_; }
    const Controls& ui() const { return *controls_; }

private:
    std::unique_ptr<frmMain> window_;
    std::unique_ptr<Controls> controls_;
};

// Answers every modal dialog that opens while `action` runs, recording the
// text of each message box; `answer` decides what to do with other dialogs.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> answer = {}) : answer_(std::move(answer))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    QStringList messages;
    QList<QMessageBox::Icon> icons;
    QStringList titles;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            last_ = modal;
            messages << box->text();
            icons << box->icon();
            titles << box->windowTitle();
            QMetaObject::invokeMethod(
                box, [box] { box->accept(); }, Qt::QueuedConnection);
        } else if (answer_) {
            last_ = modal;
            answer_(modal);
        }
    }
    QTimer timer_;
    QPointer<QWidget> last_;
    std::function<void(QWidget*)> answer_;
};

// Answers the file dialog with `file`, or cancels it when `file` is empty.
inline std::function<void(QWidget*)> AnswerFileDialog(const QString& file, QStringList* titles = nullptr,
                                                      std::function<void()> afterAnswer = {})
{
    return [file, titles, afterAnswer](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        if (titles)
            *titles << dialog->windowTitle() + " | " + dialog->nameFilters().join(";;");
        QMetaObject::invokeMethod(
            dialog,
            [dialog, file, afterAnswer] {
                if (file.isEmpty()) {
                    dialog->reject();
                } else {
                    // As a player types it: the full path in the name field.
                    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
                    static_cast<QDialog*>(dialog)->accept();
                }
                if (afterAnswer)
                    afterAnswer();
            },
            Qt::QueuedConnection);
    };
}

// Types text as key presses, letters beyond ASCII included.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

inline QStringList ListLines(const RichTextBox& list)
{
    QStringList lines;
    for (QTextBlock block = list.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

inline QStringList ListLines(const frmMain& window) { return ListLines(*Controls(window).rtList); }

inline QStringList DelayItems(const QListWidget& delays)
{
    QStringList items;
    for (int i = 0; i < delays.count(); ++i)
        items << delays.item(i)->text();
    return items;
}

inline QStringList DelayItems(const frmMain& window) { return DelayItems(*Controls(window).delayList); }

// "ab" in red then "cd" in green reads "1ab2cd": the palette digit before each run.
inline QString DigitRuns(const ColouredText& text)
{
    QString out;
    ColourValue current = 0xFFFFFFFFu;
    for (const ColouredChar& c : text) {
        if (c.colour != current) {
            current = c.colour;
            const PaletteColour* colour = PaletteColourByValue(c.colour);
            out += colour ? QChar::fromLatin1(colour->digit) : QChar('?');
        }
        out += QChar::fromLatin1(c.byte);
    }
    return out;
}

// The name box holding `name` in one colour.
inline void SetName(const frmMain& window, const QString& name, ColourValue colour = kBlack)
{
    ColouredText text;
    for (QChar c : name)
        text.push_back({ToWindows1252(QString(c)).front(), colour});
    Controls(window).rtName->setColouredText(text, colour);
}

// A player's click on the window's button or menu item named `name` (its
// objectName): the button is clicked, the item triggered as its menu or its
// keys would. A disabled one does nothing, as for the player.
inline void Click(const frmMain& window, const char* name)
{
    if (auto* button = window.findChild<QAbstractButton*>(QLatin1String(name)))
        button->click();
    else if (auto* item = window.findChild<QAction*>(QLatin1String(name)))
        item->trigger();
    else
        qFatal("The main window has no button or menu item named %s", name);
}

// One tick of the preview: the window's nameTimer times out, as it does by
// itself, whether or not it runs.
inline void TickPreview(const frmMain& window)
{
    QMetaObject::invokeMethod(Controls(window).nameTimer, "timeout", Qt::DirectConnection);
}

// Where a mouse click lands on line `line` of the frame list (lines from 0):
// at the line's start, or below the last line when there is no such line.
inline QPoint LinePoint(const frmMain& window, int line)
{
    const Controls ui(window);
    QTextBlock block = ui.rtList->document()->findBlockByNumber(line);
    if (!block.isValid())
        block = ui.rtList->document()->lastBlock();
    return ui.rtList->cursorRect(QTextCursor(block)).center();
}

// A mouse click on line `line` of the frame list (lines from 0).
inline void ClickLine(const frmMain& window, int line)
{
    QTest::mouseClick(Controls(window).rtList->viewport(), Qt::LeftButton, {}, LinePoint(window, line));
}

// A double-click on line `line`: its first click, then the second press as
// the double-click and its release.
inline void DoubleClickLine(const frmMain& window, int line)
{
    QWidget* list = Controls(window).rtList->viewport();
    const QPoint at = LinePoint(window, line);
    QTest::mouseClick(list, Qt::LeftButton, {}, at);
    QTest::mouseDClick(list, Qt::LeftButton, {}, at);
    QTest::mouseRelease(list, Qt::LeftButton, {}, at);
}

// The frames as "name/delay|name/delay", names without their colours.
inline QString FramesText(const std::vector<AnimationFrame>& frames)
{
    QStringList out;
    for (const AnimationFrame& frame : frames)
        out << PlainName(frame.nameRtf) + '/' + ToQString(frame.delayText);
    return out.join('|');
}
inline QString FramesText(const frmMain& window) { return FramesText(window.frames().frames()); }

// The list's lines, its delays and its hint notes show exactly the stored frames.
inline bool ShownInStep(const frmMain& window)
{
    const Controls ui(window);
    QStringList lines = ListLines(window);
    if (lines.isEmpty() || !lines.takeLast().isEmpty())
        return false;  // each line ends with its break
    QStringList names, delays;
    for (const AnimationFrame& frame : window.frames().frames()) {
        if (ui.rtList->lineNote(static_cast<int>(names.size())) != FrameHintNote(frame))
            return false;
        names << PlainName(frame.nameRtf);
        delays << ToQString(frame.delayText);
    }
    return lines == names && DelayItems(window) == delays;
}

}  // namespace tavrimo::test
