#pragma once
// Helpers for the window tests: a main window with its settings in a
// throw-away place, message boxes answered as they appear, and the
// coloured content of the boxes read back.

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>

#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/palette.h"
#include "test_support.h"

namespace tavrimo::test {

// Points the per-user settings store at a fresh directory.
inline void IsolateSettings(const QTemporaryDir& dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

inline void ClearSettings()
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Tavrimo", "Tavrimo");
    settings.clear();
    settings.sync();
}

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
            QMetaObject::invokeMethod(box, [box] { box->accept(); }, Qt::QueuedConnection);
        } else if (answer_) {
            last_ = modal;
            answer_(modal);
        }
    }
    QTimer timer_;
    QPointer<QWidget> last_;
    std::function<void(QWidget*)> answer_;
};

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

inline QStringList ListLines(const frmMain& window)
{
    QStringList lines;
    for (QTextBlock block = window.rtList->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

inline QStringList DelayItems(const frmMain& window)
{
    QStringList items;
    for (int i = 0; i < window.delayList->count(); ++i)
        items << window.delayList->item(i)->text();
    return items;
}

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

}  // namespace tavrimo::test
