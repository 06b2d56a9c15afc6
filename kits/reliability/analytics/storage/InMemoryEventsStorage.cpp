/*
 * Files each event in the guarded map under its UUID, within one `with` call.
 */
#include "kits/reliability/analytics/storage/InMemoryEventsStorage.h"

namespace parvelo::reliability {

void InMemoryEventsStorage::log(const AnyMetric& event)
{
    m_cache.with([&](auto& cache) { cache[event.eventParameters.uuid] = event; });
}

} // namespace parvelo::reliability
