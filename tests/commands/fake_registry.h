#pragma once
// A registry held in memory that behaves like the Windows one where the
// About dialog can tell: names without regard to case, a value longer than
// the caller's buffer fails, and every open and close is counted.

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <stdexcept>

#include "commands/about/registry.h"

namespace tavrimo::test {

class FakeRegistry : public Registry {
public:
    void Set(RegistryRoot root, const QByteArray& key, const QByteArray& valueName, RegistryValue value)
    {
        keys_[{root, key.toLower()}][valueName.toLower()] = std::move(value);
    }
    void SetText(RegistryRoot root, const QByteArray& key, const QByteArray& valueName, const QByteArray& text)
    {
        Set(root, key, valueName, {kRegSz, text + '\0'});
    }
    // The key exists but has no values.
    void AddKey(RegistryRoot root, const QByteArray& key) { keys_[{root, key.toLower()}]; }

    std::optional<RegistryKey> OpenKeyForReading(RegistryRoot root, const QByteArray& keyName) override
    {
        if (throwOnOpen)
            throw std::runtime_error("registry unavailable");
        const auto found = keys_.constFind({root, keyName.toLower()});
        if (found == keys_.constEnd())
            return std::nullopt;
        ++opened;
        open_.append(found.key());
        return static_cast<RegistryKey>(open_.size());
    }

    std::optional<RegistryValue> QueryValue(RegistryKey key, const QByteArray& valueName, std::size_t capacity) override
    {
        lastCapacity = capacity;
        const auto& values = keys_[open_.at(static_cast<qsizetype>(key) - 1)];
        const auto found = values.constFind(valueName.toLower());
        if (found == values.constEnd() || static_cast<std::size_t>(found->data.size()) > capacity)
            return std::nullopt;
        return *found;
    }

    void CloseKey(RegistryKey) override { ++closed; }

    int opened = 0;
    int closed = 0;
    std::size_t lastCapacity = 0;
    bool throwOnOpen = false;

private:
    using KeyId = QPair<RegistryRoot, QByteArray>;
    QMap<KeyId, QMap<QByteArray, RegistryValue>> keys_;
    QList<KeyId> open_;
};

}  // namespace tavrimo::test
