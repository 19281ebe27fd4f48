#pragma once
// The registry where there is none: location 1 of the system information
// tool names the first installed program of a list of system information and
// monitoring programs; every other key is missing.

#include <QString>
#include <QStringList>

#include "commands/about/registry.h"

namespace tavrimo {

// Most informative first.
QStringList DefaultSystemInfoPrograms();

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
