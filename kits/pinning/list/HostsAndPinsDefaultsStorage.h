#pragma once

#include "kits/pinning/list/HostsAndPinsCheck.h"
#include "kits/pinning/list/IHostsAndPinsStorage.h"
#include "platform/store/UserDefaults.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace parvelo::pinning {

/// Keeps the downloaded list in the user defaults, as a bare array, with the time of its request on the machine's clock
/// beside it, and reads the fallback file while there is none. Either is taken only as `problemOf` allows; a stored
/// copy that it refuses gives way to the fallback file.
class HostsAndPinsDefaultsStorage final : public IHostsAndPinsStorage {
public:
    /// Told of each list that is read and not taken, on the reading thread, at every read.
    using RefusalObserver = std::function<void(const RefusedHostsAndPins&)>;

    HostsAndPinsDefaultsStorage(std::shared_ptr<store::UserDefaults> userDefaults,
                                QString cachedHostsAndPinsDefaultsKey,
                                std::optional<QString> hardcodedHostsAndPinsFilePath, HostsAndPinsRules rules = {},
                                RefusalObserver onRefusal = {});

    [[nodiscard]] std::optional<SourcedHostsAndPins> sourcedHostsAndPins() const override;
    [[nodiscard]] std::optional<HostsAndPins> fallbackHostsAndPins() const override;
    void saveHostsAndPins(const Configuration& configuration, const BootTime& requestedAt) override;

private:
    [[nodiscard]] std::optional<HostsAndPins> downloadedList() const;
    [[nodiscard]] std::optional<HostsAndPins> checked(HostsAndPins list, HostsAndPinsSource source) const;
    void refuse(HostsAndPinsSource source, const QString& problem) const;

    const std::shared_ptr<store::UserDefaults> m_userDefaults;
    const QString m_cachedHostsAndPinsDefaultsKey;
    const std::optional<QString> m_hardcodedHostsAndPinsFilePath;
    const HostsAndPinsRules m_rules;
    const RefusalObserver m_onRefusal;
};

} // namespace parvelo::pinning
