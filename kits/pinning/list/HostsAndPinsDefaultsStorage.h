#pragma once

#include "kits/pinning/list/IHostsAndPinsStorage.h"
#include "platform/store/UserDefaults.h"

#include <QString>

#include <memory>
#include <optional>

namespace parvelo::pinning {

/// Keeps the downloaded list in the user defaults, as a bare array, and reads the fallback file while there is none.
class HostsAndPinsDefaultsStorage final : public IHostsAndPinsStorage {
public:
    HostsAndPinsDefaultsStorage(std::shared_ptr<store::UserDefaults> userDefaults,
                                QString cachedHostsAndPinsDefaultsKey,
                                std::optional<QString> hardcodedHostsAndPinsFilePath);

    [[nodiscard]] std::optional<HostsAndPins> hostsAndPins() const override;
    void saveHostsAndPins(const Configuration& configuration) override;

private:
    [[nodiscard]] std::optional<HostsAndPins> downloadedList() const;
    [[nodiscard]] std::optional<HostsAndPins> fallbackList() const;

    const std::shared_ptr<store::UserDefaults> m_userDefaults;
    const QString m_cachedHostsAndPinsDefaultsKey;
    const std::optional<QString> m_hardcodedHostsAndPinsFilePath;
};

} // namespace parvelo::pinning
