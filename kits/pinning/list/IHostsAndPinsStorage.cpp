/*
 * Drops the source from what the subclass's sourcedHostsAndPins picks, and moves the list out of
 * that local result.
 */
#include "kits/pinning/list/IHostsAndPinsStorage.h"

#include <utility>

namespace parvelo::pinning {

std::optional<HostsAndPins> IHostsAndPinsStorage::hostsAndPins() const
{
    auto sourced = sourcedHostsAndPins();
    if (!sourced) {
        return std::nullopt;
    }
    return std::move(sourced->list);
}

} // namespace parvelo::pinning
