/*
 * Logs the description of each event at debug level, with the raw value of the tracker's tag as
 * the log tag.
 */
#include "kits/reliability/analytics/tracking/LoggingTracker.h"

#include <utility>

namespace parvelo::reliability {

LoggingTracker::LoggingTracker(EventsTrackerTag tag, std::shared_ptr<ILogger> logger)
    : m_tag(std::move(tag))
    , m_logger(std::move(logger))
{
}

void LoggingTracker::log(const BasicEvent& event)
{
    m_logger->log({event.description()}, Log::Level::debug, m_tag.rawValue);
}

} // namespace parvelo::reliability
