#pragma once
// A private X server (Xvfb) for the process figures, and what the driver
// needs of it: wait for a program's window to be mapped, focus a window,
// type keys.

#include <X11/Xlib.h>
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

namespace tavrimo::bench {

class XSession {
public:
    XSession();  // starts Xvfb on a free display and connects to it
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& displayName() const { return displayName_; }

    // The first top-level window of process `pid` mapped from now on whose
    // title is `title` (any title when empty is not required: pass nullopt).
    std::optional<Window> waitForWindow(pid_t pid, const std::optional<std::string>& title,
                                        std::chrono::milliseconds timeout);
    void focus(Window window);
    void typeKey(const char* keysym);
    // `keysym` typed while `modifier` (such as "Alt_L") is held down.
    void typeChord(const char* modifier, const char* keysym);

private:
    pid_t windowPid(Window window);
    std::string windowTitle(Window window);

    pid_t server_ = -1;
    std::string displayName_;
    Display* display_ = nullptr;
    Atom netWmPid_ = 0;
};

}  // namespace tavrimo::bench
