/*
 * Formats the version line for the About dialog, such as "Version 1.2.0".
 */
#include "commands/about/application_info.h"

namespace tavrimo {

QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(TAVRIMO_VERSION_MAJOR)
        .arg(TAVRIMO_VERSION_MINOR)
        .arg(TAVRIMO_VERSION_REVISION);
}

}  // namespace tavrimo
