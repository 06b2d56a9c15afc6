/*
 * Declares the question that SamplingStrategy asks of each filter, and two answers to it, one from
 * the event's name and one from its parameters. A filter only marks an event; whether it is
 * withheld also depends on the system's percentage.
 */
#pragma once

#include "kits/reliability/analytics/AnalyticsParameter.h"

#include <QString>

#include <optional>
#include <set>

namespace parvelo::reliability {

/// Says which events are subject to sampling.
class IEventSamplingFilter {
public:
    virtual ~IEventSamplingFilter() = default;

    [[nodiscard]] virtual bool isSampled(const QString& name,
                                         const std::optional<AnalyticsParameters>& parameters) const = 0;
};

// Marks events by name. The comparison is case-sensitive, so "Open" in the set does not mark
// "open", and an empty set marks nothing.
class EventNameSamplingFilter final : public IEventSamplingFilter {
public:
    explicit EventNameSamplingFilter(std::set<QString> events);

    [[nodiscard]] bool isSampled(const QString& name,
                                 const std::optional<AnalyticsParameters>& parameters) const override;

private:
    std::set<QString> m_events;
};

/// Marks the events whose parameter "samplingFlag" is true or 1.
class FlagEventSamplingFilter final : public IEventSamplingFilter {
public:
    [[nodiscard]] bool isSampled(const QString& name,
                                 const std::optional<AnalyticsParameters>& parameters) const override;
};

} // namespace parvelo::reliability
