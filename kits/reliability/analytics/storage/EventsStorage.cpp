/*
 * Saves events as EventMO records and turns a failed save into a log entry, since the interface
 * gives the caller no result.
 */
#include "kits/reliability/analytics/storage/EventsStorage.h"

#include "kits/reliability/analytics/storage/EventsStorageError.h"
#include "kits/reliability/logging/KitLogger.h"

#include <utility>

namespace parvelo::reliability {

namespace {

constexpr char modelName[] = "Events";

} // namespace

EventsStorage::EventsStorage(const StoreDescription& description, std::shared_ptr<ILogger> logger)
    : m_decoratedStorage(description, modelName)
    , m_logger(std::move(logger))
{
}

void EventsStorage::log(const AnyMetric& event)
{
    // The callback returns the result of `configure`, which refuses parameters that are neither an
    // object nor an array. It captures the event by reference and so must run before `log`
    // returns.
    const auto saved = m_decoratedStorage.insert([&](EventMO& record) { return record.configure(event); });
    if (!saved) {
        const EventsStorageError error(EventsStorageError::Code::failedToSaveEvent, saved.error());
        m_logger->logError(error, reliabilityKitTag, LogSite::named("log(event:)"));
    }
}

} // namespace parvelo::reliability
