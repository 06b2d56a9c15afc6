/*
 * Turns a raw number back into a list state by comparing it with each enumerator: 2 gives
 * wrongServiceCertificate, while 4 or -1 gives none.
 */
#include "kits/pinning/SSLInfoDatasource.h"

#include <utility>

namespace parvelo::pinning {

std::optional<SSLHostsAndPinsListState> hostsAndPinsListStateFromRawValue(int rawValue)
{
    using enum SSLHostsAndPinsListState;
    for (const SSLHostsAndPinsListState state : {initial, requestFailed, wrongServiceCertificate, invalidResponse}) {
        if (std::to_underlying(state) == rawValue) {
            return state;
        }
    }
    return std::nullopt;
}

} // namespace parvelo::pinning
