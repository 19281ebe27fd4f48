#pragma once
// Which game reads the configuration beside a script, told from its folder:
// the open-source build keeps its files under a folder named "iortcw" (its
// home on Linux with XDG folders) or beside its own programs ("iowolfmp",
// "iortcw" in the game's folder); everything else is taken for the original
// game, whose defaults then apply.

#include <cstddef>
#include <filesystem>

#include "script/game_variables.h"

namespace tavrimo {

GameProfile GameProfileForFolder(const std::filesystem::path& folder);

// The command buffer a script and the configuration are run in: a script
// that does not fit is not run at all.
std::size_t CommandBufferBytes(GameProfile profile);

}  // namespace tavrimo
