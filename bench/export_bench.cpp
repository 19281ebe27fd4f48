// The cost of Export Animation: a 100-frame animation written at 2x as WebP
// and as GIF, beside the time to open the same script into the editor's
// window (and to read it without the window, as `tavrimo --export` does),
// and how much of an export is drawing the frames.
// Each time is the median of several runs, interleaved. It measures and
// prints; it asserts nothing.

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/export_choices.h"
#include "app/main_window.h"
#include "export/animation_export.h"
#include "export/animation_timeline.h"
#include "export/frame_pictures.h"
#include "export/script_frames.h"

namespace {

using namespace tavrimo;

void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A rainbow cycle as the Effects menu makes it: 100 frames of a 12-letter
// name, a colour a letter, each frame the colours moved on by one.
std::string RainbowScript()
{
    const std::string name = "TavrimoName!";
    std::string script;
    for (int frame = 0; frame < 100; ++frame) {
        script += "set name ";
        for (std::size_t i = 0; i < name.size(); ++i)
            script += "^" + std::to_string((frame + i) % 7 + 1) + name[i];
        script += "\r\nwait 10\r\n";
    }
    return script;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavrimo"));
    QApplication::setOrganizationName(QStringLiteral("Tavrimo"));
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("rainbow.cfg"));
    std::ofstream(script.toStdString(), std::ios::binary) << RainbowScript();

    frmMain window;
    window.Form_Load();
    window.show();
    Settle();

    const ScriptFrames read = ReadScriptFrames(script);
    ExportChoices choices;
    choices.scale = 2;
    const ExportOptions options = ExportOptionsFor(choices, 85);
    struct Measured {
        const char* what;
        std::function<void()> work;
        std::vector<double> ms = {};
    };
    std::vector<Measured> measured{
        {"open into the window",
         [&] {
             window.OpenFile(script);
             Settle();
         }},
        {"read without the window", [&] { ReadScriptFrames(script); }},
        {"draw the frames at 2x",
         [&] { DrawAnimation(read.frames, AnimationTimeline(read.frames, std::nullopt), options.style); }},
        {"export WebP at 2x", [&] { ExportAnimation(read.frames, options, dir.filePath("rainbow.webp")); }},
        {"export GIF at 2x", [&] { ExportAnimation(read.frames, options, dir.filePath("rainbow.gif")); }},
    };
    const int runs = 9;
    for (int run = 0; run < runs; ++run)
        for (Measured& m : measured) {
            QElapsedTimer timer;
            timer.start();
            m.work();
            m.ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    if (window.frameCount() != 100 || read.frames.frameCount() != 100)
        std::fprintf(stderr, "the script did not open whole\n");

    const double open = Median(measured[0].ms);
    std::printf("7. Export Animation, 100 frames at 2x (median of %d)\n", runs);
    std::printf("   open into the window     %8.2f ms\n", open);
    std::printf("   read without the window  %8.2f ms\n", Median(measured[1].ms));
    std::printf("   draw the frames at 2x    %8.2f ms (a part of each export)\n", Median(measured[2].ms));
    for (std::size_t i = 3; i < measured.size(); ++i) {
        const double ms = Median(measured[i].ms);
        std::printf("   %-24s %8.2f ms: %.1f times the open; target under 10 times: %s\n", measured[i].what, ms,
                    ms / open, ms < 10 * open ? "met" : "NOT MET");
    }
    return 0;
}
