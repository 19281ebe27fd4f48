// Figures of the editor window at work, printed for the process figures to
// set against the editor's start-up measured in the same run:
//   open_ms  Open of a 100-frame script into the window (the reading, the
//            list, the preview, the hints), and the events it leaves behind;
//   add_ms   one Add with 99 frames in the list, and its events.
// Each is the median of several runs. It measures and prints; it asserts
// nothing.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "app/main_window.h"
#include "app/rich_text_box.h"

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A script as players make them: a rainbow running through a name, and
// frames with the game's hints (a ';', a long name); `shift` starts the
// rainbow at another colour.
std::string Script(int frames, int shift = 0)
{
    const char* codes = "123456790";
    const std::string name = "Tavrimo the Great";
    std::string script = "// This script created by the Tavrimo\r\n";
    for (int i = 0; i < frames; ++i) {
        std::string line = "set name ";
        for (std::size_t c = 0; c < name.size(); ++c) {
            line += '^';
            line += codes[(c + static_cast<std::size_t>(i + shift)) % 9];
            line += name[c];
        }
        script += line + "\r\nwait " + std::to_string(10 + i % 5) + "\r\n";
    }
    return script;
}

// Runs what the call left posted: layouts, repaints, timers due now.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A mouse click at `at` in the widget, as the window system delivers it.
void Click(QWidget* widget, QPoint at)
{
    const QPointF local(at), global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

template <typename Work> double Milliseconds(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    Settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrimo"));
    QApplication::setOrganizationName(QStringLiteral("Tavrimo"));
    const int runs = 15;
    // "open" or "add" measures one figure alone, for a profiler.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QTemporaryDir dir;
    // Two scripts of other frames, opened in turn: each Open replaces the
    // whole list (the same file again with the same frames changes nothing).
    const QString scripts[] = {dir.filePath(QStringLiteral("rainbow.cfg")), dir.filePath(QStringLiteral("other.cfg"))};
    const QString shorter = dir.filePath(QStringLiteral("ninety-nine.cfg"));
    std::ofstream(scripts[0].toStdString(), std::ios::binary) << Script(100);
    std::ofstream(scripts[1].toStdString(), std::ios::binary) << Script(100, 1);
    std::ofstream(shorter.toStdString(), std::ios::binary) << Script(99);

    tavrimo::frmMain window;
    window.Form_Load();
    window.show();
    for (int i = 0; i < 50 && !window.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Settle();

    std::vector<double> open, add;
    for (int run = 0; run < runs && only != QLatin1String("add"); ++run) {
        open.push_back(Milliseconds([&] { window.OpenFile(scripts[run % 2]); }));
        if (window.frameCount() != 100)
            return std::fprintf(stderr, "the script did not open: %d frames\n", window.frameCount()), 1;
    }
    window.OpenFile(shorter);
    Settle();
    auto* list = window.findChild<tavrimo::RichTextBox*>(QStringLiteral("rtList"));
    auto* addButton = window.findChild<QPushButton*>(QStringLiteral("addButton"));
    auto* removeButton = window.findChild<QPushButton*>(QStringLiteral("removeButton"));
    for (int run = 0; run < runs && only != QLatin1String("open"); ++run) {
        add.push_back(Milliseconds([&] { addButton->click(); }));
        // Back to 99 frames, untimed: click the new last frame's line and Remove.
        const QTextCursor lastLine(list->document()->lastBlock().previous());
        Click(list->viewport(), list->cursorRect(lastLine).center());
        removeButton->click();
        Settle();
        if (window.frameCount() != 99)
            return std::fprintf(stderr, "the list did not return to 99 frames\n"), 1;
    }
    if (!open.empty())
        std::printf("open_ms=%.3f\n", Median(open));
    if (!add.empty())
        std::printf("add_ms=%.3f\n", Median(add));
    return 0;
}
