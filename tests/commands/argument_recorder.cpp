// Windows stand-in for the help viewer: writes its arguments, one a line in
// UTF-8, to args.txt beside itself (through args.tmp, so a reader never sees
// half of them).
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    const std::filesystem::path folder = std::filesystem::path(self).parent_path();
    {
        std::ofstream out(folder / L"args.tmp", std::ios::binary);
        for (int i = 1; i < argc; ++i) {
            const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
            std::string text(size > 0 ? size - 1 : 0, '\0');
            if (size > 1)
                WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, text.data(), size, nullptr, nullptr);
            out << text << '\n';
        }
    }
    return MoveFileExW((folder / L"args.tmp").c_str(), (folder / L"args.txt").c_str(), MOVEFILE_REPLACE_EXISTING) ? 0
                                                                                                                  : 1;
}
