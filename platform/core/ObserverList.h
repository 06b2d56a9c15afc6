#pragma once

#include "platform/core/Guarded.h"
#include "platform/core/Subscription.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace parvelo {

/// Tells its observers of an event, in order of subscription, on the notifying thread. An observer
/// may subscribe, unsubscribe or destroy the list while it is being told.
template <class... Args>
class ObserverList {
public:
    using Observer = std::function<void(const Args&...)>;

    ObserverList() = default;
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    /// The subscription may outlive the list.
    Subscription subscribe(Observer observer)
    {
        auto owned = std::make_shared<const Observer>(std::move(observer));
        m_observers.with([&](Observers& observers) {
            std::erase_if(observers, [](const auto& other) { return other.expired(); });
            observers.push_back(owned);
        });
        return Subscription([owned = std::move(owned)]() mutable { owned.reset(); });
    }

    void notify(const Args&... args) const
    {
        for (const auto& entry : m_observers.get()) {
            if (const auto observer = entry.lock()) {
                (*observer)(args...);
            }
        }
    }

private:
    using Observers = std::vector<std::weak_ptr<const Observer>>;

    Guarded<Observers> m_observers;
};

} // namespace parvelo
