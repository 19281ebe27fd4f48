/*
 * Tells which build of the game owns a folder. A path component named "iortcw", or an entry in the
 * parent folder whose name begins with "iowolfmp" or "iortcw", means the open-source build;
 * anything else means the original game. CommandBufferBytes maps that choice to a buffer size.
 */
#include "script/game_profile.h"

#include <string>
#include <system_error>

#include "colour/game_console.h"

namespace tavrimo {
namespace {

bool StartsWithName(const std::string& name, std::string_view start)
{
    // Compares only the first start.size() characters, using console::SameName's rules for letter
    // case.
    return name.size() >= start.size() && console::SameName(std::string_view(name).substr(0, start.size()), start);
}

}  // namespace

GameProfile GameProfileForFolder(const std::filesystem::path& folder)
{
    // Each path component is compared whole, not as a prefix.
    for (const std::filesystem::path& part : folder)
        if (console::SameName(part.string(), "iortcw"))
            return GameProfile::OpenSource;
    // The game's own folder holds the programs: main's parent.
    std::error_code error;
    // The error_code form throws nothing: a parent folder that can't be listed skips the loop, and
    // the result is Original.
    std::filesystem::directory_iterator entries(folder.parent_path(), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (StartsWithName(name, "iowolfmp") || StartsWithName(name, "iortcw"))
            return GameProfile::OpenSource;
    }
    return GameProfile::Original;
}

std::size_t CommandBufferBytes(GameProfile profile)
{
    // 131072 bytes for the open-source build, 16384 for the original.
    return profile == GameProfile::OpenSource ? 128 * 1024 : 16 * 1024;
}

}  // namespace tavrimo
