/*
 * Keeps event descriptions in a bounded list, changed only under its guard.
 */
#include "kits/reliability/metrics/InMemoryMetricsStorage.h"

#include <cstddef>

namespace parvelo::reliability {

namespace {

constexpr std::size_t capacity = 51;

} // namespace

void InMemoryMetricsStorage::log(const BasicEvent& metric)
{
    m_storage.with([&](std::vector<LoggedMetric>& storage) {
        // With 51 descriptions held, the next event clears them all and becomes the only one.
        if (storage.size() >= capacity) {
            storage.clear();
        }
        storage.push_back({metric.description()});
    });
}

} // namespace parvelo::reliability
