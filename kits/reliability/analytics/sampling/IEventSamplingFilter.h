#pragma once

#include "kits/reliability/analytics/AnalyticsParameter.h"

#include <QString>
#include <optional>

namespace parvelo::reliability {

/// Says which events are subject to sampling.
class IEventSamplingFilter {
public:
    virtual ~IEventSamplingFilter() = default;

    [[nodiscard]] virtual bool isSampled(const QString& name,
                                         const std::optional<AnalyticsParameters>& parameters) const = 0;
};

} // namespace parvelo::reliability
