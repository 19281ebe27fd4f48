// Growth of the hot paths with the size of their input: each is timed at
// sizes n, 2n, 4n and 8n, and the factor from one size to the next printed
// beside it. A path that grows linearly shows about 2 per doubling, a
// quadratic one about 4. Each time is the shortest of several runs: the
// machine is shared, and other work only ever adds to a run. It measures
// and prints; it asserts nothing.
//
//   tavrimo_growth_bench [part of a path's name]

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/effects_dialog.h"
#include "app/main_window.h"
#include "app/rich_text_box.h"
#include "base/qt_text.h"
#include "colour/name_document.h"
#include "colour/palette.h"
#include "effects/effects.h"
#include "help_viewer/help_file_loader.h"
#include "model/pasted_frames.h"

namespace {

using namespace tavrimo;

// Runs what the call left posted: layouts, repaints, timers due now.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

struct GrowthPath {
    const char* name;
    const char* unit;
    int n;
    int runs;
    // Prepares the input of a size untimed and returns the work to time.
    std::function<std::function<void()>(int size)> prepare;
};

double ShortestMs(const std::function<void()>& work, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        Settle();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return *std::min_element(times.begin(), times.end());
}

void Measure(const GrowthPath& path)
{
    std::printf("%s\n", path.name);
    double previous = 0;
    for (int size = path.n; size <= path.n * 8; size *= 2) {
        const double ms = ShortestMs(path.prepare(size), path.runs);
        if (previous > 0)
            std::printf("  %9d %-8s %10.2f ms   x%.2f\n", size, path.unit, ms, ms / previous);
        else
            std::printf("  %9d %-8s %10.2f ms\n", size, path.unit, ms);
        std::fflush(stdout);
        previous = ms;
    }
}

// `letters` letters in two colours, alternating at each letter: a run each.
ColouredText AlternatingName(int letters)
{
    ColouredText name;
    for (int i = 0; i < letters; ++i)
        name.push_back({static_cast<char>('a' + i % 2), Palette()[i % 2].value});
    return name;
}

std::string AlternatingCodedLine(int bytes)
{
    std::string line;
    while (static_cast<int>(line.size()) + 6 <= bytes)
        line += "^1a^2b";
    return line;
}

void WriteFile(const QString& path, const std::string& bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

std::string SmallPictureBase64()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64().toStdString();
}

std::string HelpFileOf(int topics)
{
    const std::string picture = SmallPictureBase64();
    std::string text = "@tavrimo-help 1\n@title Growth\n\n";
    for (int i = 0; i < topics; ++i) {
        const std::string id = std::to_string(i);
        text += "@topic t" + id + "\n@title Topic " + id + "\n@keywords key " + id + "; shared\n";
        text += "<p>Body of topic " + id + " with <b>bold</b> and <a href=\"topic:t0\">a link</a>.</p>\n";
        text += "<p><img src=\"picture:p" + id + "\"></p>\n";
        text += "@picture p" + id + "\n" + picture + "\n@end\n";
    }
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    // make bench runs it as it is, with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrimo"));
    QApplication::setOrganizationName(QStringLiteral("Tavrimo"));
    QStandardPaths::setTestModeEnabled(true);  // the editor's settings stay out of the player's
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTemporaryDir dir;

    RichTextBox box;
    box.resize(400, 40);
    box.show();

    frmMain window;
    window.Form_Load();
    window.show();
    Settle();

    const std::vector<GrowthPath> paths{
        {"colour runs into the box (a name document, one run a letter)", "letters", 4000, 5,
         [&box](int letters) {
             const std::string document = WriteNameDocument(AlternatingName(letters));
             return [&box, document] {
                 box.clear();
                 box.SetTextRTF(document);
                 box.document()->size();  // laid out
                 box.repaint();
             };
         }},
        {"colour runs out of the box (the name document of its content)", "letters", 4000, 5,
         [&box](int letters) {
             box.SetTextRTF(WriteNameDocument(AlternatingName(letters)));
             Settle();
             return [&box] { box.TextRTF(); };
         }},
        {"Rainbow Cycle dialog on a name (made, shown, a frame played)", "letters", 4000, 3,
         [](int letters) {
             const ColouredText name = AlternatingName(letters);
             return [name] {
                 frmEffects dialog(name, 100, DefaultEffectSettings(Effect::RainbowCycle), std::nullopt, false);
                 dialog.show();
                 Settle();
                 QMetaObject::invokeMethod(dialog.findChild<QTimer*>("previewTimer"), "timeout", Qt::DirectConnection);
             };
         }},
        {"open of a script (one set name line, a colour a letter)", "bytes", 4000, 5,
         [&window, &dir](int bytes) {
             const QString script = dir.filePath(QStringLiteral("growth-%1.cfg").arg(bytes));
             WriteFile(script, "set name " + AlternatingCodedLine(bytes) + "\r\nwait 10\r\n");
             return [&window, script] {
                 window.OpenFile(script);
                 if (window.frameCount() != 1)
                     std::fprintf(stderr, "the script did not open\n");
             };
         }},
        {"paste into the list (clipboard lines to frames, room for 100)", "lines", 250000, 5,
         [](int lines) {
             QString clipboard;
             for (int i = 0; i < lines; ++i)
                 clipboard += QStringLiteral("^1Red^7White\r\n");
             return
                 [clipboard] { FramesFromCodedLines(ToWindows1252(clipboard), "10", 100, [](char) { return true; }); };
         }},
        {"help file load (topics, a picture each)", "topics", 1000, 5,
         [&dir](int topics) {
             const QString file = dir.filePath(QStringLiteral("growth-%1.hlp").arg(topics));
             WriteFile(file, HelpFileOf(topics));
             return [file] {
                 if (!LoadHelpFile(file, {}).ok())
                     std::fprintf(stderr, "the help file did not load\n");
             };
         }},
    };
    for (const GrowthPath& path : paths)
        if (only.isEmpty() || QString::fromLatin1(path.name).contains(only))
            Measure(path);
    return 0;
}
