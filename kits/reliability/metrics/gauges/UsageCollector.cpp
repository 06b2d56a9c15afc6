/*
 * Gathers samples on one timer and empties them into a report on the other. Both callbacks change
 * m_recordedValues without a lock, which is why they need a serial queue.
 */
#include "kits/reliability/metrics/gauges/UsageCollector.h"

#include "platform/core/Lifetime.h"

#include <algorithm>
#include <utility>

namespace parvelo::reliability {

UsageCollector::UsageCollector(GaugeSetup setup, std::unique_ptr<GCDGaugeDispatcher> dispatcher, std::size_t capacity)
    : m_setup(std::move(setup))
    , m_dispatcher(std::move(dispatcher))
    , m_capacity(capacity)
{
}

void UsageCollector::start()
{
    // The collector owns the dispatcher that keeps these callbacks, so a strong reference in them
    // would keep it alive forever.
    m_dispatcher->start(ifAlive(weak_from_this(), [this] { gauge(); }),
                        ifAlive(weak_from_this(), [this] { report(); }));
}

std::uint8_t UsageCollector::saturatedByte(std::int64_t value)
{
    return std::clamp<std::int64_t>(value, 0, UINT8_MAX);
}

void UsageCollector::gauge()
{
    if (const auto value = sample())
        m_recordedValues.push_back(*value);
    // Each call adds at most one value, so dropping the oldest one is enough.
    if (m_recordedValues.size() > m_capacity)
        m_recordedValues.erase(m_recordedValues.begin());
}

void UsageCollector::report()
{
    // The exchange leaves the list empty, so no sample is reported twice.
    if (!m_recordedValues.empty())
        m_setup.report(parameters(UsageSummary::of(std::exchange(m_recordedValues, {}))));
}

} // namespace parvelo::reliability
