#pragma once

#include "kits/reliability/analytics/storage/EventMO.h"
#include "kits/reliability/analytics/storage/IEventsStorage.h"
#include "kits/reliability/logging/ILogger.h"
#include "kits/reliability/storage/CoreDataStorage.h"

#include <memory>

namespace parvelo::reliability {

/// The persistent events store. It blocks its caller, and logs a failure as `EventsStorageError`.
class EventsStorage final : public IEventsStorage {
public:
    EventsStorage(const StoreDescription& description, std::shared_ptr<ILogger> logger);

    void log(const AnyMetric& event) override;

private:
    CoreDataStorage<EventMO> m_decoratedStorage;
    std::shared_ptr<ILogger> m_logger;
};

} // namespace parvelo::reliability
