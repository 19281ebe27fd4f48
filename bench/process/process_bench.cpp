// The editor as a process, against a minimal Qt Widgets program measured in
// the same run on the same private X server:
//   1. idle cost: wakeups per second and processor time, the editor open with
//      an empty frame list, then with one frame of delay "10" playing, each
//      measured once the caret has stopped blinking (5 s after the last key);
//   2. start-up: from process start to the main window shown (the splash
//      dismissed at once by a key), and peak memory.
// It measures and prints; it asserts nothing.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "x_session.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using tavrimo::bench::XSession;

namespace {

struct Usage {
    double cpuSeconds = 0;
    long wakeups = 0;  // voluntary context switches, all threads
    long peakRssKiB = 0;
};

long StatusField(const fs::path& status, const std::string& key)
{
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return 0;
}

Usage ReadUsage(pid_t pid)
{
    Usage usage;
    const fs::path proc = "/proc/" + std::to_string(pid);
    std::error_code ec;
    for (const auto& task : fs::directory_iterator(proc / "task", ec))
        usage.wakeups += StatusField(task.path() / "status", "voluntary_ctxt_switches:");
    usage.peakRssKiB = StatusField(proc / "status", "VmHWM:");
    std::ifstream stat(proc / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15)
            ticks += std::stol(field);
    usage.cpuSeconds = static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return usage;
}

class Program {
public:
    Program(const std::string& path, const std::string& display, const fs::path& home)
    {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("DISPLAY", display.c_str(), 1);
            setenv("XDG_CONFIG_HOME", home.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
            unsetenv("QT_QPA_PLATFORM");
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program()
    {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

struct Setup {
    std::string editor, minimal;
    XSession x;
    fs::path home = fs::temp_directory_path() / ("tavrimo-bench-" + std::to_string(getpid()));
    Setup(std::string e, std::string m) : editor(std::move(e)), minimal(std::move(m))
    {
        fs::create_directories(home);
        fs::permissions(home, fs::perms::owner_all, fs::perm_options::replace);
    }
    ~Setup() { fs::remove_all(home); }
};

// Starts the editor and dismisses its splash at once with a key; returns the
// main window, or 0 when something did not appear.
Window OpenEditor(Setup& setup, const Program& editor)
{
    const auto splash = setup.x.waitForWindow(editor.pid(), std::string(), 20s);
    if (!splash)
        return 0;
    setup.x.focus(*splash);
    setup.x.typeKey("space");
    return setup.x.waitForWindow(editor.pid(), std::string("Tavrimo"), 20s).value_or(0);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Idle {
    double wakeupsPerSecond;
    double cpuPercent;
};

Idle MeasureIdle(pid_t pid, std::chrono::seconds span)
{
    const Usage before = ReadUsage(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(span);
    const Usage after = ReadUsage(pid);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {static_cast<double>(after.wakeups - before.wakeups) / seconds,
            100.0 * (after.cpuSeconds - before.cpuSeconds) / seconds};
}

void PrintIdle(const char* what, const Idle& editor, const Idle& minimal, double wakeupTarget, const char* targetText)
{
    std::printf("%s\n", what);
    std::printf("   editor  %6.2f wakeups/s, %5.3f %% of a core\n", editor.wakeupsPerSecond, editor.cpuPercent);
    std::printf("   minimal %6.2f wakeups/s, %5.3f %% of a core", minimal.wakeupsPerSecond, minimal.cpuPercent);
    if (minimal.wakeupsPerSecond > 0)
        std::printf("  (editor: %.1f times)", editor.wakeupsPerSecond / minimal.wakeupsPerSecond);
    std::printf("\n   target: %s: %s\n", targetText,
                editor.wakeupsPerSecond <= wakeupTarget && editor.cpuPercent < 0.5 ? "met" : "NOT MET");
}

}  // namespace

int main()
{
    const std::string editorPath = TAVRIMO_EDITOR_PATH;
    const std::string minimalPath = TAVRIMO_MINIMAL_PATH;
    const auto idleSpan = 10s;
    const auto settle = 6s;  // the caret blinks for 5 s after the last key
    const int startRuns = 9;
    try {
        Setup setup(editorPath, minimalPath);

        // 1. Idle cost.
        Idle editorIdle{}, minimalIdle{}, playing{};
        {
            Program editor(setup.editor, setup.x.displayName(), setup.home);
            if (!OpenEditor(setup, editor))
                throw std::runtime_error("the editor's main window did not appear");
            std::this_thread::sleep_for(settle);
            editorIdle = MeasureIdle(editor.pid(), idleSpan);
        }
        {
            Program minimal(setup.minimal, setup.x.displayName(), setup.home);
            if (!setup.x.waitForWindow(minimal.pid(), std::string("Minimal"), 20s))
                throw std::runtime_error("the minimal window did not appear");
            std::this_thread::sleep_for(settle);
            minimalIdle = MeasureIdle(minimal.pid(), idleSpan);
        }
        {
            Program editor(setup.editor, setup.x.displayName(), setup.home);
            const Window main = OpenEditor(setup, editor);
            if (!main)
                throw std::runtime_error("the editor's main window did not appear");
            std::this_thread::sleep_for(500ms);
            setup.x.focus(main);  // the name box has the focus: a letter, then Enter adds a frame
            setup.x.typeKey("a");
            setup.x.typeKey("Return");
            std::this_thread::sleep_for(settle);
            playing = MeasureIdle(editor.pid(), idleSpan);
        }
        PrintIdle("1. Idle cost, the editor open with an empty frame list, 10 s", editorIdle, minimalIdle, 5,
                  "at most 5 wakeups/s and under 0.5 % of a core");
        PrintIdle("1. Idle cost, one frame of delay \"10\" playing, 10 s", playing, minimalIdle, 12,
                  "about 10 wakeups/s, no more (12 allowed), under 0.5 % of a core");

        // 2. Start-up and peak memory, runs interleaved.
        std::vector<double> editorMs, minimalMs, editorRss, minimalRss;
        for (int run = 0; run < startRuns; ++run) {
            {
                const auto start = Clock::now();
                Program editor(setup.editor, setup.x.displayName(), setup.home);
                if (OpenEditor(setup, editor)) {
                    editorMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    std::this_thread::sleep_for(300ms);
                    editorRss.push_back(static_cast<double>(ReadUsage(editor.pid()).peakRssKiB));
                }
            }
            {
                const auto start = Clock::now();
                Program minimal(setup.minimal, setup.x.displayName(), setup.home);
                if (setup.x.waitForWindow(minimal.pid(), std::string("Minimal"), 20s)) {
                    minimalMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    std::this_thread::sleep_for(300ms);
                    minimalRss.push_back(static_cast<double>(ReadUsage(minimal.pid()).peakRssKiB));
                }
            }
        }
        if (editorMs.empty() || minimalMs.empty())
            throw std::runtime_error("start-up could not be measured");
        const double startRatio = Median(editorMs) / Median(minimalMs);
        const double rssRatio = Median(editorRss) / Median(minimalRss);
        std::printf("2. Start-up to the main window shown (splash dismissed at once by a key), median of %d\n",
                    startRuns);
        std::printf("   %.1f ms against %.1f ms for the minimal program: %.2f times; target at most 1.3 times: %s\n",
                    Median(editorMs), Median(minimalMs), startRatio, startRatio <= 1.3 ? "met" : "NOT MET");
        std::printf("2. Peak memory (VmHWM)\n");
        std::printf("   %.0f KiB against %.0f KiB for the minimal program: %.2f times; target at most 1.3 times: %s\n",
                    Median(editorRss), Median(minimalRss), rssRatio, rssRatio <= 1.3 ? "met" : "NOT MET");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "process figures: %s\n", failure.what());
        return 1;
    }
    return 0;
}
