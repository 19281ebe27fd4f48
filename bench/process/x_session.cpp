/*
 * Starts a private Xvfb server on the first free display number from 90 upward, connects to it,
 * and watches the root window for newly mapped top-level windows. The constructor installs an
 * error handler that drops BadWindow errors, so a window that vanishes while its pid or title is
 * read simply fails to match. waitForWindow drains map events and matches each one by its
 * _NET_WM_PID property and, if given, its title. Between drains it waits briefly on the
 * connection's socket. focus, typeKey and typeChord send input through XTest and sync before
 * returning, and the destructor closes the connection before terminating and reaping the server.
 */
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tavrimo::bench {
namespace {

// A window mapped a moment ago may be gone when its properties are read (a
// menu, a program that ended): it is then skipped, not a reason to stop.
XErrorHandler defaultHandler = nullptr;

int IgnoreVanishedWindow(Display* display, XErrorEvent* error)
{
    // BadWindow is swallowed; when there was no previous handler, every other error is swallowed
    // too.
    if (error->error_code == BadWindow || !defaultHandler)
        return 0;
    return defaultHandler(display, error);
}

}  // namespace

XSession::XSession()
{
    // Keep the previous handler so errors other than BadWindow still reach it.
    defaultHandler = XSetErrorHandler(IgnoreVanishedWindow);
    auto taken = [](int number) {
        const std::string digits = std::to_string(number);
        std::string lock = "/tmp/.X";
        lock += digits;
        lock += "-lock";
        return std::filesystem::exists(std::filesystem::path("/tmp/.X11-unix") / ("X" + digits))
            || std::filesystem::exists(lock);
    };
    // A display number counts as taken if either its socket or its lock file exists, so :90, :91,
    // … are tried until neither is found.
    int number = 90;
    while (taken(number))
        ++number;
    std::string name(1, ':');  // built apart: g++ 12 warns wrongly of an overlap in ":" + digits
    name += std::to_string(number);
    displayName_ = std::move(name);
    server_ = fork();
    // In the child, _exit(127) runs only if exec fails, and it leaves without running the parent's
    // destructors.
    if (server_ == 0) {
        execlp("Xvfb", "Xvfb", displayName_.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // Polls every 25 ms, up to 200 times (about 5 s), until the new server accepts a connection.
    for (int attempt = 0; attempt < 200 && !display_; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        display_ = XOpenDisplay(displayName_.c_str());
    }
    if (!display_)
        throw std::runtime_error("cannot start or reach Xvfb on " + displayName_);
    netWmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
    // Selecting substructure events on the root makes each top-level MapNotify arrive here; it is
    // set before any waitForWindow call, so windows mapped afterwards are not missed.
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

XSession::~XSession()
{
    if (display_)
        XCloseDisplay(display_);
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

pid_t XSession::windowPid(Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    // Reads one 32-bit CARDINAL, which Xlib hands back as an unsigned long; pid stays -1 on any
    // failure.
    if (XGetWindowProperty(display_, window, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

std::string XSession::windowTitle(Window window)
{
    char* name = nullptr;
    std::string title;
    if (XFetchName(display_, window, &name) && name)
        title = name;
    if (name)
        XFree(name);
    return title;
}

std::optional<Window> XSession::waitForWindow(pid_t pid, const std::optional<std::string>& title,
                                              std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const int fd = ConnectionNumber(display_);
    while (std::chrono::steady_clock::now() < deadline) {
        // Every queued event is consumed, and anything other than a MapNotify is dropped.
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type != MapNotify)
                continue;
            const Window window = event.xmap.window;
            if (windowPid(window) == pid && (!title || windowTitle(window) == *title))
                return window;
        }
        fd_set read;
        FD_ZERO(&read);
        FD_SET(fd, &read);
        // The 2 ms select timeout bounds how long a new event or the deadline can go unnoticed.
        timeval wait{0, 2000};
        select(fd + 1, &read, nullptr, nullptr, &wait);
    }
    return std::nullopt;
}

void XSession::focus(Window window)
{
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
}

void XSession::typeKey(const char* keysym)
{
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

void XSession::typeChord(const char* modifier, const char* keysym)
{
    // The modifier stays pressed across typeKey's press and release.
    const KeyCode held = XKeysymToKeycode(display_, XStringToKeysym(modifier));
    XTestFakeKeyEvent(display_, held, True, CurrentTime);
    typeKey(keysym);
    XTestFakeKeyEvent(display_, held, False, CurrentTime);
    XSync(display_, False);
}

}  // namespace tavrimo::bench
