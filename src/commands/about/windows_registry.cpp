/*
 * Reads the Windows registry through the ANSI registry calls and hands out open keys as integers,
 * so the Registry interface carries no Windows types. It is compiled only on Windows, where
 * CreatePlatformRegistry returns it. Callers open a key, query it and then close it.
 */
#include "commands/about/registry.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

namespace tavrimo {
namespace {

HKEY RootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser:
        return HKEY_CURRENT_USER;
    case RegistryRoot::LocalMachine:
        return HKEY_LOCAL_MACHINE;
    case RegistryRoot::Users:
        return HKEY_USERS;
    }
    // Reached only for a value outside the four enumerators, which then opens below
    // HKEY_LOCAL_MACHINE.
    return HKEY_LOCAL_MACHINE;
}

// Undoes the cast in OpenKeyForReading, since a RegistryKey holds the HKEY's bits as an integer.
HKEY ToHkey(RegistryKey key) { return reinterpret_cast<HKEY>(key); }

// The Windows registry, read with KEY_READ access.
class WindowsRegistry : public Registry {
public:
    std::optional<RegistryKey> OpenKeyForReading(RegistryRoot root, const QByteArray& keyName) override;
    std::optional<RegistryValue> QueryValue(RegistryKey key, const QByteArray& valueName,
                                            std::size_t capacity) override;
    void CloseKey(RegistryKey key) override;
};

std::optional<RegistryKey> WindowsRegistry::OpenKeyForReading(RegistryRoot root, const QByteArray& keyName)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(RootKey(root), keyName.constData(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    return reinterpret_cast<RegistryKey>(key);
}

std::optional<RegistryValue> WindowsRegistry::QueryValue(RegistryKey key, const QByteArray& valueName,
                                                         std::size_t capacity)
{
    // The buffer starts as `capacity` zero bytes. RegQueryValueExA reads that limit from `size`
    // and, on success, writes back the number of bytes it stored.
    QByteArray buffer(static_cast<qsizetype>(capacity), '\0');
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(capacity);
    // ERROR_MORE_DATA (a longer value) fails like any other error.
    if (RegQueryValueExA(ToHkey(key), valueName.constData(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()),
                         &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    // Trims to the stored length: a text value of 8 characters saved with its zero leaves 9 of the
    // 1024 bytes.
    buffer.truncate(static_cast<qsizetype>(size));
    return RegistryValue{static_cast<std::uint32_t>(type), buffer};
}

void WindowsRegistry::CloseKey(RegistryKey key) { RegCloseKey(ToHkey(key)); }

}  // namespace

std::unique_ptr<Registry> CreatePlatformRegistry() { return std::make_unique<WindowsRegistry>(); }

}  // namespace tavrimo
#endif  // Q_OS_WIN
