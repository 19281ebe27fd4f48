/*
 * Declares the Registry implementation for Windows, whose keys are opened, queried and closed
 * through the Win32 registry calls.
 */
#pragma once
// The Windows registry, read with KEY_READ access.

#include "commands/about/registry.h"

namespace tavrimo {

class WindowsRegistry : public Registry {
public:
    std::optional<RegistryKey> OpenKeyForReading(RegistryRoot root, const QByteArray& keyName) override;
    std::optional<RegistryValue> QueryValue(RegistryKey key, const QByteArray& valueName,
                                            std::size_t capacity) override;
    void CloseKey(RegistryKey key) override;
};

}  // namespace tavrimo
