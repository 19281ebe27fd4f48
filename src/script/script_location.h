#pragma once
// The files a script's path leads to: the game configuration and the
// temporary file used to rewrite it, both beside the script, and the script's
// file name as the bind line names it.

#include <filesystem>
#include <string>
#include <string_view>

namespace tavrimo {

inline constexpr std::string_view kGameConfigName = "wolfconfig_mp.cfg";
inline constexpr std::string_view kGameConfigTempName = "wonfconfig_mp_tvm.cfg";

struct ScriptLocation {
    std::filesystem::path directory;
    std::string fileName;  // Windows-1252, as the game reads it
    std::filesystem::path gameConfig;
    std::filesystem::path tempFile;
};

// Splits at the last directory separator of the platform ("/" here; "/" or
// "\" on Windows).
ScriptLocation LocateScript(const std::filesystem::path& script);

// A script must not take the name of the game configuration or of its
// temporary file: saving it would overwrite the player's configuration.
// Compared as Windows compares file names: without regard to case, and
// without the trailing dots and blanks that Windows drops.
bool IsReservedScriptName(std::string_view fileName);

}  // namespace tavrimo
