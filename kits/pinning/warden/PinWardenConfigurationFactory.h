#pragma once

#include "kits/pinning/warden/IPinWardenConfigurationFactory.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace parvelo::pinning {

class PinWardenConfigurationFactory final : public IPinWardenConfigurationFactory {
public:
    using DomainConfiguration = std::pair<QString, QStringList>;

    /// The backup of a host that has a single pin: an all-zero digest, which no key has.
    static constexpr char placeholderBackupPin[] = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

    /// The pins of a host that is listed more than once are merged.
    [[nodiscard]] PinWardenConfiguration makeConfiguration(const HostsAndPins& payloads) const override;

    /// None for a host without pins, which is not pinned at all.
    [[nodiscard]] static std::optional<DomainConfiguration> makeDomainConfiguration(const QString& host,
                                                                                    const std::vector<Pin>& pins);
};

} // namespace parvelo::pinning
