#pragma once
// Reading one registry value as text.

#include <QByteArray>
#include <QString>

#include "commands/about/registry.h"

namespace tavrimo {

inline constexpr std::size_t kKeyValueBufferSize = 1024;

// True when the value was read: text is the text up to its first zero, a
// number its decimal digits, and a value of any other type leaves `keyVal`
// as it was. False (and `keyVal` empty) when the key does not open or the
// value is missing or longer than kKeyValueBufferSize bytes.
bool GetKeyValue(Registry& registry, RegistryRoot keyRoot, const QByteArray& keyName, const QByteArray& subKeyRef,
                 QString& keyVal);

}  // namespace tavrimo
