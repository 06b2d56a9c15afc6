#pragma once

#include "kits/reliability/analytics/AnyMetric.h"

namespace parvelo::reliability {

/// Keeps the events of the statistics service. Usable from any thread; the caller learns of no failure.
class IEventsStorage {
public:
    virtual ~IEventsStorage() = default;

    virtual void log(const AnyMetric& event) = 0;
};

} // namespace parvelo::reliability
