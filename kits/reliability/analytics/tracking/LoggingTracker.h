#pragma once

#include "kits/reliability/analytics/tracking/EventsTrackerTag.h"
#include "kits/reliability/logging/BrenmarLogger.h"
#include "kits/reliability/metrics/IMetricsOutput.h"

#include <memory>

namespace parvelo::reliability {

/// Writes each event that it is given as a debug line under its own tag.
class LoggingTracker final : public IMetricsOutput {
public:
    explicit LoggingTracker(EventsTrackerTag tag, std::shared_ptr<ILogger> logger = BrenmarLogger::shared());

    [[nodiscard]] const EventsTrackerTag& tag() const { return m_tag; }
    void log(const BasicEvent& event) override;

private:
    EventsTrackerTag m_tag;
    std::shared_ptr<ILogger> m_logger;
};

} // namespace parvelo::reliability
