// Drives tavrimo.exe as a user would, through the Windows input queue: passes
// the splash with a click, types a name, colours its last two letters with the
// red button, sets the delay, adds the frame with Enter, saves through
// File > Save into the Save As dialog, and leaves by File > Exit. The caller
// checks the bytes of the files written. With a third argument it also keeps
// a picture of the screen, as a BMP file, once the frame is added.
//   editor_smoke.exe <tavrimo.exe> <full Windows path of the script to save> [picture.bmp]

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

PROCESS_INFORMATION editor{};

std::wstring Caption(HWND window)
{
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return text;
}

// What the editor had on screen, for the failure report.
void ListEditorWindows()
{
    EnumWindows(
        [](HWND window, LPARAM) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != editor.dwProcessId)
                return TRUE;
            wchar_t className[128] = L"";
            GetClassNameW(window, className, 128);
            RECT area{};
            GetWindowRect(window, &area);
            std::fprintf(stderr, "  window \"%ls\" (%ls)%s at %ld,%ld %ldx%ld\n", Caption(window).c_str(), className,
                         IsWindowVisible(window) ? "" : " hidden", area.left, area.top, area.right - area.left,
                         area.bottom - area.top);
            return TRUE;
        },
        0);
}

[[noreturn]] void Fail(const char* step)
{
    std::fprintf(stderr, "editor smoke: %s\n", step);
    if (editor.hProcess) {
        ListEditorWindows();
        TerminateProcess(editor.hProcess, 1);
    }
    std::exit(1);
}

using WindowTest = std::function<bool(HWND)>;

// A visible top-level window of the editor that `wanted` accepts.
HWND FindEditorWindow(const WindowTest& wanted)
{
    struct Search {
        const WindowTest* wanted;
        HWND found;
    } search{&wanted, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != editor.dwProcessId || !IsWindowVisible(window) || !(*s->wanted)(window))
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Generous: a busy machine runs Wine slowly. A guard against hanging, not a
// measure of speed.
constexpr auto kPatience = 120s;

HWND WaitForWindow(const char* step, const WindowTest& wanted)
{
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        if (HWND window = FindEditorWindow(wanted))
            return window;
        if (WaitForSingleObject(editor.hProcess, 0) == WAIT_OBJECT_0)
            Fail("the editor ended early");
        std::this_thread::sleep_for(100ms);
    }
    Fail(step);
}

void WaitUntilGone(const char* step, HWND window)
{
    const auto deadline = Clock::now() + kPatience;
    while (IsWindow(window) && IsWindowVisible(window)) {
        if (Clock::now() > deadline)
            Fail(step);
        std::this_thread::sleep_for(100ms);
    }
}

void SendKey(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

void Press(WORD key, std::initializer_list<WORD> held = {}, int times = 1)
{
    for (int i = 0; i < times; ++i) {
        for (WORD modifier : held)
            SendKey(modifier, false);
        SendKey(key, false);
        SendKey(key, true);
        for (WORD modifier : held)
            SendKey(modifier, true);
    }
    // Lets the editor act on the keys before the next step looks at it.
    std::this_thread::sleep_for(300ms);
}

void Type(const std::wstring& text)
{
    for (wchar_t c : text) {
        const SHORT key = VkKeyScanW(c);
        if (key == -1)
            Fail("a character the keyboard layout cannot type");
        if (HIBYTE(key) & 1)
            SendKey(VK_SHIFT, false);
        SendKey(LOBYTE(key), false);
        SendKey(LOBYTE(key), true);
        if (HIBYTE(key) & 1)
            SendKey(VK_SHIFT, true);
    }
    std::this_thread::sleep_for(300ms);
}

void ClickMiddleOf(HWND window)
{
    RECT area;
    GetWindowRect(window, &area);
    SetCursorPos((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    INPUT click[2]{};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, click, sizeof(INPUT));
}

void SaveScreen(const std::wstring& file)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;  // rows bottom-up, as the file keeps them
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP picture
        = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!picture)
        Fail("no picture of the screen");
    HGDIOBJ previous = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const DWORD size = static_cast<DWORD>(((width * 3 + 3) & ~3) * height);
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42;  // "BM"
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + size;
    std::ofstream out(std::filesystem::path(file), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(static_cast<const char*>(bits), size);
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!out)
        Fail("the picture of the screen could not be written");
}

bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: editor_smoke.exe <tavrimo.exe> <script path> [picture.bmp]\n");
        return 2;
    }
    const std::wstring program = argv[1];
    const std::wstring script = argv[2];

    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &editor))
        Fail("tavrimo.exe did not start");

    // The splash is the one window the main window owns while that is still
    // hidden; one click anywhere on it ends it.
    auto owned = [](HWND window) { return GetWindow(window, GW_OWNER) != nullptr; };
    auto mainWindow
        = [](HWND window) { return GetWindow(window, GW_OWNER) == nullptr && Caption(window) == L"Tavrimo"; };
    const HWND first = WaitForWindow("no splash appeared", [&](HWND w) { return owned(w) || mainWindow(w); });
    if (!owned(first))
        Fail("the main window showed before any splash");
    std::this_thread::sleep_for(500ms);
    // The splash also ends by itself after 15 s, which a slow machine may
    // already have spent: a click then would land on the main window.
    if (IsWindowVisible(first) && !FindEditorWindow(mainWindow))
        ClickMiddleOf(first);
    const HWND main = WaitForWindow("the main window did not appear after the splash", mainWindow);
    WaitUntilGone("the splash stayed after the click", first);
    SetForegroundWindow(main);
    std::this_thread::sleep_for(500ms);

    // The name box has the focus. "lf" selected, then Tab to the red button:
    // the delay box, Add, the frame list, then the red button (Remove is
    // disabled). The button gives the focus back to the name box.
    Type(L"Wolf");
    Press(VK_LEFT, {VK_SHIFT}, 2);
    Press(VK_TAB, {}, 4);
    Press(VK_SPACE);
    Press(VK_END);
    Press(VK_TAB);  // the delay box
    Press('A', {VK_CONTROL});
    Type(L"25");
    Press(VK_RETURN);  // Add
    if (argc == 4) {
        std::this_thread::sleep_for(1s);  // a few turns of the preview
        SaveScreen(argv[3]);
    }

    Press('F', {VK_MENU});
    Press('S');  // File > Save, which asks where, as nothing was saved yet
    const HWND saveAs = WaitForWindow("no Save As dialog", [](HWND w) { return Caption(w) == L"Save As"; });
    std::this_thread::sleep_for(500ms);
    Type(script);
    Press(VK_RETURN);
    WaitUntilGone("the Save As dialog stayed", saveAs);

    const auto deadline = Clock::now() + kPatience;
    while (!FileExists(script)) {
        if (Clock::now() > deadline)
            Fail("no script was written");
        std::this_thread::sleep_for(100ms);
    }

    SetForegroundWindow(main);
    Press('F', {VK_MENU});
    Press('X');  // File > Exit
    if (WaitForSingleObject(editor.hProcess, 120000) != WAIT_OBJECT_0)
        Fail("the editor did not end after File > Exit");
    DWORD code = 1;
    GetExitCodeProcess(editor.hProcess, &code);
    if (code != 0)
        Fail("the editor ended with an error");
    return 0;
}
