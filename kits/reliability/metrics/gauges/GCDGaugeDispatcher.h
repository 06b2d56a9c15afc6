#pragma once

#include "platform/core/dispatch/Timer.h"

#include <functional>

namespace parvelo::reliability {

/// Paces a collector's measurements and its reports. Both timers stop when it is destroyed.
class GCDGaugeDispatcher {
public:
    /// `frequency` is the time between two measurements.
    GCDGaugeDispatcher(Seconds frequency, Seconds logInterval, const DispatchQueue& queue);

    void start(std::function<void()> onGauge, std::function<void()> onLog);

private:
    Seconds m_frequency;
    Seconds m_logInterval;
    Timer m_measurementTimer;
    Timer m_logTimer;
};

} // namespace parvelo::reliability
