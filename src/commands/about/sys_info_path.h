#pragma once
// Where the registry says the system information tool is.

#include <QString>
#include <optional>

#include "commands/about/registry.h"

namespace tavrimo {

// Location 1's text as it is (no check that it names a file), else location
// 2's folder joined with MSINFO32.EXE when that file exists; nothing when
// neither gives a path. A value of another type than text gives an empty path.
std::optional<QString> FindSysInfoPath(Registry& registry);

}  // namespace tavrimo
