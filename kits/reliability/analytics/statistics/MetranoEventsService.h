#pragma once

#include "kits/reliability/analytics/BasicEvent.h"
#include "kits/reliability/analytics/storage/IEventsStorage.h"
#include "kits/reliability/environment/ReliabilityEnv.h"
#include "kits/reliability/logging/KitLogger.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace parvelo::reliability {

class IMetranoParametersProvider {
public:
    virtual ~IMetranoParametersProvider() = default;

    /// May answer later, on any thread.
    virtual void clientParameters(std::function<void(const ReliabilityEnv&)> completion) = 0;
};

/// Stamps events with the installation, the session and a running number, and stores them for the statistics service.
/// Usable from any thread; work that is pending when it is released is dropped. Must be owned by a `shared_ptr`.
class MetranoEventsService final : public std::enable_shared_from_this<MetranoEventsService> {
public:
    MetranoEventsService(std::shared_ptr<IMetranoParametersProvider> clientParametersProvider,
                         std::shared_ptr<IEventsStorage> storage, std::shared_ptr<ILogger> logger = kitLogger());

    void log(const BasicEvent& event);

private:
    void requestClientParameters(const BasicEvent& event);
    void store(const BasicEvent& event, const ReliabilityEnv& environment);

    const std::shared_ptr<IMetranoParametersProvider> m_clientParametersProvider;
    const std::shared_ptr<IEventsStorage> m_storage;
    const std::shared_ptr<ILogger> m_logger;
    const DispatchQueue m_queue = DispatchQueue::serial("com.brenmar.reliabilityKit.statistics");
    /// Touched only on the queue.
    std::int64_t m_sequence = 0;
};

} // namespace parvelo::reliability
