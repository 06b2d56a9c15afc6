#pragma once

#include "kits/pinning/list/Configuration.h"
#include "kits/pinning/list/HostsAndPinsCheck.h"
#include "platform/core/time/Clock.h"

#include <optional>

namespace parvelo::pinning {

/// Keeps the last good list of hosts and pins. It is called from several threads.
class IHostsAndPinsStorage {
public:
    virtual ~IHostsAndPinsStorage() = default;

    /// The list to put into force, and where it comes from.
    [[nodiscard]] virtual std::optional<SourcedHostsAndPins> sourcedHostsAndPins() const = 0;
    /// The list that stands in while no downloaded one can be used, if it may be used, whatever else is kept.
    [[nodiscard]] virtual std::optional<HostsAndPins> fallbackHostsAndPins() const = 0;
    /// The list of `sourcedHostsAndPins`.
    [[nodiscard]] std::optional<HostsAndPins> hostsAndPins() const;
    /// Keeps the list of an answer to a request sent at `requestedAt`, unless the list kept is the answer to one sent
    /// later. The lists carry no version or date, so the order of the requests is what tells the newer one.
    virtual void saveHostsAndPins(const Configuration& configuration, const BootTime& requestedAt) = 0;
};

} // namespace parvelo::pinning
