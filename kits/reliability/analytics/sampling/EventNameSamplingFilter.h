#pragma once

#include "kits/reliability/analytics/sampling/IEventSamplingFilter.h"

#include <set>

namespace parvelo::reliability {

/// Marks the events that have exactly one of its names.
class EventNameSamplingFilter final : public IEventSamplingFilter {
public:
    explicit EventNameSamplingFilter(std::set<QString> events);

    [[nodiscard]] bool isSampled(const QString& name,
                                 const std::optional<AnalyticsParameters>& parameters) const override;

private:
    std::set<QString> m_events;
};

} // namespace parvelo::reliability
