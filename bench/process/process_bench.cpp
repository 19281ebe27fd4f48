// The editor as a process, against baselines measured in the same run on the
// same private X server: a minimal Qt Widgets program (one empty window) and
// a fair one (a window with a menu bar, a label and a line edit, which pays
// for fonts as any window with text does):
//   1. idle cost: wakeups per second and processor time, the editor open with
//      an empty frame list, then with one frame of delay "10" playing, each
//      measured once the caret has stopped blinking (5 s after the last key);
//   2. start-up: from process start to the main window shown (the splash
//      dismissed at once by a key), and peak memory;
//   5. the window at work: Open of a 100-frame script, and one Add at 99
//      frames, each against the editor's own start-up.
// It measures and prints; it asserts nothing.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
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
        if (ended_)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }
    // Waits for the program to end by itself; false when it has not within `timeout`.
    bool waitForEnd(std::chrono::milliseconds timeout)
    {
        const auto deadline = Clock::now() + timeout;
        while (!ended_ && Clock::now() < deadline) {
            ended_ = waitpid(pid_, nullptr, WNOHANG) == pid_;
            if (!ended_)
                std::this_thread::sleep_for(1ms);
        }
        return ended_;
    }

private:
    pid_t pid_;
    bool ended_ = false;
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

// The figures tavrimo_window_bench prints, "name=value" a line.
std::vector<std::pair<std::string, double>> RunWindowBench(const std::string& path, const std::string& display,
                                                           const fs::path& home)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("no pipe for the window figures");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the window figures failed");
    std::vector<std::pair<std::string, double>> figures;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            figures.emplace_back(line.substr(0, equals), std::stod(line.substr(equals + 1)));
    return figures;
}

double Figure(const std::vector<std::pair<std::string, double>>& figures, const std::string& name)
{
    for (const auto& [key, value] : figures)
        if (key == name)
            return value;
    throw std::runtime_error("the window figures lack " + name);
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
    const std::string fairPath = TAVRIMO_FAIR_PATH;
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
            // A home of its own: the editor keeps the frame it is stopped
            // with, and would offer it back at every later start.
            const fs::path playingHome = setup.home / "playing";
            fs::create_directories(playingHome);
            fs::permissions(playingHome, fs::perms::owner_all, fs::perm_options::replace);
            Program editor(setup.editor, setup.x.displayName(), playingHome);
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
        struct Baseline {
            std::string path, title;
            std::vector<double> ms, rss;
        };
        Baseline minimal{setup.minimal, "Minimal", {}, {}}, fair{fairPath, "Fair", {}, {}};
        std::vector<double> editorMs, editorRss;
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
            for (Baseline* baseline : {&minimal, &fair}) {
                const auto start = Clock::now();
                Program program(baseline->path, setup.x.displayName(), setup.home);
                if (setup.x.waitForWindow(program.pid(), baseline->title, 20s)) {
                    baseline->ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    std::this_thread::sleep_for(300ms);
                    baseline->rss.push_back(static_cast<double>(ReadUsage(program.pid()).peakRssKiB));
                }
            }
        }
        if (editorMs.empty() || minimal.ms.empty() || fair.ms.empty())
            throw std::runtime_error("start-up could not be measured");
        const double editorStart = Median(editorMs);
        std::printf("2. Start-up to the main window shown (splash dismissed at once by a key), median of %d\n",
                    startRuns);
        auto against = [](const char* unit, double editor, double base, const char* what, double target) {
            const double ratio = editor / base;
            std::printf("   %.1f %s against %.1f %s for the %s: %.2f times; target at most %.1f times: %s\n", editor,
                        unit, base, unit, what, ratio, target, ratio <= target ? "met" : "NOT MET");
        };
        against("ms", editorStart, Median(minimal.ms), "minimal program (an empty window)", 1.3);
        against("ms", editorStart, Median(fair.ms), "fair baseline (menu bar, label, line edit)", 1.2);
        std::printf("2. Peak memory (VmHWM)\n");
        against("KiB", Median(editorRss), Median(minimal.rss), "minimal program (an empty window)", 1.3);
        against("KiB", Median(editorRss), Median(fair.rss), "fair baseline (menu bar, label, line edit)", 1.1);

        // 5. The window at work, against the editor's own start-up.
        const auto figures = RunWindowBench(TAVRIMO_WINDOW_BENCH_PATH, setup.x.displayName(), setup.home);
        auto share = [editorStart](const char* what, double ms, double most, const char* mostText) {
            const double part = ms / editorStart;
            std::printf(
                "%s\n   %.2f ms against %.1f ms for the editor's start-up: %.3f of it; target less than %s: %s\n", what,
                ms, editorStart, part, mostText, part < most ? "met" : "NOT MET");
        };
        share("5. Open a 100-frame script into the window (median of 15)", Figure(figures, "open_ms"), 1.0 / 3,
              "a third");
        share("5. Add at 99 frames (median of 15)", Figure(figures, "add_ms"), 1.0 / 20, "a twentieth");

        // 6. File > Exit, typed as keys, to the end of the process.
        std::vector<double> exitMs;
        for (int run = 0; run < 5; ++run) {
            Program editor(setup.editor, setup.x.displayName(), setup.home);
            const Window main = OpenEditor(setup, editor);
            if (!main)
                continue;
            std::this_thread::sleep_for(500ms);
            setup.x.focus(main);
            setup.x.typeChord("Alt_L", "f");
            std::this_thread::sleep_for(300ms);  // the File menu open
            const auto start = Clock::now();
            setup.x.typeKey("x");
            if (editor.waitForEnd(10s))
                exitMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        if (exitMs.empty())
            throw std::runtime_error("File > Exit did not end the editor");
        std::printf("6. File > Exit to the end of the process (median of %zu)\n   %.1f ms\n", exitMs.size(),
                    Median(exitMs));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "process figures: %s\n", failure.what());
        return 1;
    }
    return 0;
}
