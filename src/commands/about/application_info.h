#pragma once
// What the About dialog tells about the program.

#include <QString>

#include "base/application.h"

namespace tavrimo {

// "Version 1.0.0": major, minor and revision of the project's version.
QString VersionText();

}  // namespace tavrimo
