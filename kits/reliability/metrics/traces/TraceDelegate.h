#pragma once

#include "kits/reliability/analytics/BasicEvent.h"
#include "platform/core/time/Seconds.h"

namespace parvelo::reliability {

/// A trace as its delegates see it, whatever its parameters.
class ITrace {
public:
    virtual ~ITrace() = default;

    /// The trace as a metric.
    [[nodiscard]] virtual BasicEvent event() const = 0;
};

class TraceDelegate {
public:
    virtual ~TraceDelegate() = default;

    /// `time` is the clock's uptime. The trace may be gone right after the call.
    virtual void traceDidStop(const ITrace& trace, Seconds time) = 0;
};

} // namespace parvelo::reliability
