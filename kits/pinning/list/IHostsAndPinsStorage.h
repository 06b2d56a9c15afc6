#pragma once

#include "kits/pinning/list/Configuration.h"
#include "platform/core/time/Clock.h"

#include <optional>

namespace parvelo::pinning {

/// Keeps the last good list of hosts and pins. It is called from several threads.
class IHostsAndPinsStorage {
public:
    virtual ~IHostsAndPinsStorage() = default;

    [[nodiscard]] virtual std::optional<HostsAndPins> hostsAndPins() const = 0;
    /// Keeps the list of an answer to a request sent at `requestedAt`, unless the list kept is the answer to one sent
    /// later. The lists carry no version or date, so the order of the requests is what tells the newer one.
    virtual void saveHostsAndPins(const Configuration& configuration, const BootTime& requestedAt) = 0;
};

} // namespace parvelo::pinning
