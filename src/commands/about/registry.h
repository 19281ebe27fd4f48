#pragma once
// The few registry calls the About dialog needs, behind an interface: the
// Windows registry on Windows, an answer made from the installed programs
// elsewhere, a fake in tests.

#include <QByteArray>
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
    virtual std::optional<RegistryValue> QueryValue(RegistryKey key, const QByteArray& valueName,
                                                    std::size_t capacity) = 0;
    virtual void CloseKey(RegistryKey key) = 0;
};

// The registry of the platform the program runs on.
std::unique_ptr<Registry> CreatePlatformRegistry();

}  // namespace tavrimo
