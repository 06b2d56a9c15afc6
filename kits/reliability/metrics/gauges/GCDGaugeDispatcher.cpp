/*
 * Runs two repeating timers on one queue, one to measure and one to report; neither runs before
 * start is called.
 */
#include "kits/reliability/metrics/gauges/GCDGaugeDispatcher.h"

#include <utility>

namespace parvelo::reliability {

GCDGaugeDispatcher::GCDGaugeDispatcher(Seconds frequency, Seconds logInterval, const DispatchQueue& queue)
    : m_frequency(frequency)
    , m_logInterval(logInterval)
    , m_measurementTimer(queue)
    , m_logTimer(queue)
{
}

void GCDGaugeDispatcher::start(std::function<void()> onGauge, std::function<void()> onLog)
{
    // With 1 s and 60 s, about sixty measurements fall into each report.
    m_measurementTimer.startRepeating(m_frequency, std::move(onGauge));
    m_logTimer.startRepeating(m_logInterval, std::move(onLog));
}

} // namespace parvelo::reliability
