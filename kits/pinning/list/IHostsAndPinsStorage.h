#pragma once

#include "kits/pinning/list/Configuration.h"

#include <optional>

namespace parvelo::pinning {

/// Keeps the last good list of hosts and pins. It is called from several threads.
class IHostsAndPinsStorage {
public:
    virtual ~IHostsAndPinsStorage() = default;

    [[nodiscard]] virtual std::optional<HostsAndPins> hostsAndPins() const = 0;
    virtual void saveHostsAndPins(const Configuration& configuration) = 0;
};

} // namespace parvelo::pinning
