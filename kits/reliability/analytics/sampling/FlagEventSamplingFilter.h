#pragma once

#include "kits/reliability/analytics/sampling/IEventSamplingFilter.h"

namespace parvelo::reliability {

/// Marks the events whose parameter "samplingFlag" is true or 1.
class FlagEventSamplingFilter final : public IEventSamplingFilter {
public:
    [[nodiscard]] bool isSampled(const QString& name,
                                 const std::optional<AnalyticsParameters>& parameters) const override;
};

} // namespace parvelo::reliability
