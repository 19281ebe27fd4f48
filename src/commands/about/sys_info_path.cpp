/*
 * Finds the system information tool from two registry values under HKEY_LOCAL_MACHINE. The stored
 * full path is taken as it is. Failing that, a path is built from the stored folder, and that
 * folder must actually hold MSINFO32.EXE.
 */
#include "commands/about/sys_info_path.h"

#include <QDir>
#include <QFileInfo>

#include "commands/about/get_key_value.h"
#include "commands/about/sys_info_locations.h"

namespace tavrimo {

std::optional<QString> FindSysInfoPath(Registry& registry)
{
    QString value;
    if (GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoPathKey, kSysInfoPathValue, value))
        return value;
    if (!GetKeyValue(registry, RegistryRoot::LocalMachine, kSysInfoFolderKey, kSysInfoFolderValue, value))
        return std::nullopt;
    const QString path = value + QDir::separator() + QString::fromLatin1(kSysInfoProgramName);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

}  // namespace tavrimo
