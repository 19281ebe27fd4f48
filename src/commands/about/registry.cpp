/*
 * Answers registry lookups off Windows from the programs that are installed. Only LocalMachine's
 * system-information path key opens, and it opens only when one of the candidate programs is
 * found. Opening the key runs the search and remembers the program it finds. QueryValue then
 * reports that path as a zero-terminated text value, which GetKeyValue reads back. The handle is a
 * fixed constant and CloseKey does nothing, so a later open overwrites the remembered program.
 */
#include "commands/about/registry.h"

#include <QStandardPaths>
#include <utility>

#include "commands/about/frm_about.h"

namespace tavrimo {
namespace {

// This is the one handle ever returned, and QueryValue accepts no other.
constexpr RegistryKey kSysInfoPathKeyHandle = 1;

// Registry names are compared without regard to case.
bool SameName(const QByteArray& a, const char* b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

QStringList DefaultSystemInfoPrograms()
{
    return {
        QStringLiteral("hardinfo"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("gnome-system-monitor"),
        QStringLiteral("mate-system-monitor"),
        QStringLiteral("lshw-gtk"),
        QStringLiteral("xfce4-taskmanager"),
    };
}

InstalledProgramsRegistry::InstalledProgramsRegistry(QStringList candidates, QStringList searchPaths)
    : candidates_(std::move(candidates)), searchPaths_(std::move(searchPaths))
{}

QString InstalledProgramsRegistry::FindProgram() const
{
    // Candidates are tried in list order, so the first one found wins; empty search paths make
    // findExecutable use the PATH.
    for (const QString& name : candidates_) {
        const QString path = QStandardPaths::findExecutable(name, searchPaths_);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

std::optional<RegistryKey> InstalledProgramsRegistry::OpenKeyForReading(RegistryRoot root, const QByteArray& keyName)
{
    if (root != RegistryRoot::LocalMachine || !SameName(keyName, kSysInfoPathKey))
        return std::nullopt;
    // The search runs when the key is opened, not when it is queried, so a later query reports
    // what was found here.
    openedProgram_ = FindProgram();
    if (openedProgram_.isEmpty())
        return std::nullopt;
    return kSysInfoPathKeyHandle;
}

std::optional<RegistryValue> InstalledProgramsRegistry::QueryValue(RegistryKey key, const QByteArray& valueName,
                                                                   std::size_t capacity)
{
    if (key != kSysInfoPathKeyHandle || !SameName(valueName, kSysInfoPathValue))
        return std::nullopt;
    RegistryValue value{kRegSz, openedProgram_.toLocal8Bit()};
    // The zero ends the text as stored text values end, and it counts against the capacity: a
    // 1023-byte path plus its zero is 1024 bytes, which fits.
    value.data.append('\0');
    if (static_cast<std::size_t>(value.data.size()) > capacity)
        return std::nullopt;
    return value;
}

void InstalledProgramsRegistry::CloseKey(RegistryKey /*key*/) {}

#ifndef Q_OS_WIN
// This gives the platform registry used by the About dialog's default constructor.
std::unique_ptr<Registry> CreatePlatformRegistry() { return std::make_unique<InstalledProgramsRegistry>(); }
#endif

}  // namespace tavrimo
