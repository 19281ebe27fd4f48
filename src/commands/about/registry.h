#pragma once
// The few registry calls the About dialog needs, behind an interface: the
// Windows registry on Windows, an answer made from the installed programs
// elsewhere, a fake in tests.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace tavrimo {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

inline constexpr std::uint32_t kRegSz = 1;     // zero-ended 8-bit text
inline constexpr std::uint32_t kRegDword = 4;  // 32-bit number, little-endian

using RegistryKey = std::uintptr_t;

struct RegistryValue {
    std::uint32_t type = 0;
    QByteArray data;  // as stored, including any terminating zero
};

class Registry {
public:
    virtual ~Registry() = default;

    // Read access only: asking for more fails for ordinary users.
    virtual std::optional<RegistryKey> OpenKeyForReading(RegistryRoot root, const QByteArray& keyName) = 0;
    // Nothing when the value is missing, unreadable or longer than `capacity` bytes.
    virtual std::optional<RegistryValue> QueryValue(RegistryKey key, const QByteArray& valueName, std::size_t capacity)
        = 0;
    virtual void CloseKey(RegistryKey key) = 0;
};

// The registry of the platform the program runs on: Windows' own, else an
// InstalledProgramsRegistry.
std::unique_ptr<Registry> CreatePlatformRegistry();

// The system information and monitoring programs InstalledProgramsRegistry
// looks for, most informative first.
QStringList DefaultSystemInfoPrograms();

// The registry where there is none. Linux has neither a registry nor
// MSINFO32.EXE, yet System Info... should still start something useful
// there. Rather than give the dialog a second way of finding the tool, this
// stands in for the registry: the dialog looks up both locations as it does
// on Windows, location 1 names the first installed program of a list of
// system information and monitoring programs, and every other key is missing,
// so without one of them the dialog says the tool is unavailable.
class InstalledProgramsRegistry : public Registry {
public:
    // Empty `searchPaths`: the PATH.
    explicit InstalledProgramsRegistry(QStringList candidates = DefaultSystemInfoPrograms(),
                                       QStringList searchPaths = {});

    std::optional<RegistryKey> OpenKeyForReading(RegistryRoot root, const QByteArray& keyName) override;
    std::optional<RegistryValue> QueryValue(RegistryKey key, const QByteArray& valueName,
                                            std::size_t capacity) override;
    void CloseKey(RegistryKey key) override;

private:
    QString FindProgram() const;

    QStringList candidates_;
    QStringList searchPaths_;
    QString openedProgram_;  // the program found when the key was opened
};

}  // namespace tavrimo
