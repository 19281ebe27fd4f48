// Stands in for the system information tool: leaves started.txt beside
// itself, so a test can see that it was started.
#include <windows.h>

#include <filesystem>
#include <fstream>

int main()
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return 1;
    std::ofstream(std::filesystem::path(self).parent_path() / L"started.txt") << "started\n";
    return 0;
}
