/*
 * Reads one value from a Registry and turns it into text. Text values are cut at their first zero
 * byte, and numbers are rebuilt from their little-endian bytes and printed in decimal. OpenKey
 * makes sure CloseKey follows every successful OpenKeyForReading, including the early return when
 * the value is missing or too long.
 */
#include "commands/about/get_key_value.h"

#include <cstdint>

namespace tavrimo {
namespace {

// Closes the key however the lookup ends.
class OpenKey {
public:
    OpenKey(Registry& registry, RegistryKey key) : registry_(registry), key_(key) {}
    ~OpenKey() { registry_.CloseKey(key_); }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    RegistryKey key() const { return key_; }

private:
    Registry& registry_;
    RegistryKey key_;
};

// Missing bytes count as zero, and bytes after the fourth are ignored: the two bytes {0x00, 0x01}
// give 256.
std::uint32_t LittleEndian32(const QByteArray& bytes)
{
    std::uint32_t number = 0;
    for (qsizetype i = 0; i < 4 && i < bytes.size(); ++i)
        number |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return number;
}

}  // namespace

bool GetKeyValue(Registry& registry, RegistryRoot keyRoot, const QByteArray& keyName, const QByteArray& subKeyRef,
                 QString& keyVal)
{
    const std::optional<RegistryKey> handle = registry.OpenKeyForReading(keyRoot, keyName);
    if (!handle) {
        keyVal.clear();
        return false;
    }
    const OpenKey key(registry, *handle);

    const std::optional<RegistryValue> value = registry.QueryValue(key.key(), subKeyRef, kKeyValueBufferSize);
    // The size is checked again here, because a Registry may return more than the capacity it was
    // given.
    if (!value || static_cast<std::size_t>(value->data.size()) > kKeyValueBufferSize) {
        keyVal.clear();
        return false;
    }

    switch (value->type) {
    case kRegSz: {
        const qsizetype zero = value->data.indexOf('\0');
        // For example, data "abc\0xy" gives "abc"; with no zero byte, the whole data is used.
        keyVal = QString::fromLocal8Bit(zero < 0 ? value->data : value->data.left(zero));
        break;
    }
    case kRegDword:
        // From the stored bytes: a number such as 256 has a zero byte inside.
        keyVal = QString::number(LittleEndian32(value->data));
        break;
    default:
        break;
    }
    return true;
}

}  // namespace tavrimo
