#pragma once

#include "platform/core/Subscription.h"

#include <memory>
#include <mutex>
#include <utility>

namespace parvelo {

/// A process-wide provider that a host or a test can swap. Thread-safe. Keep it as a static inside
/// a function of a `.cpp` file, so that all libraries see the same one.
template <class T>
class Replaceable {
public:
    explicit Replaceable(std::shared_ptr<T> standard)
        : m_current(std::move(standard))
    {
    }

    [[nodiscard]] std::shared_ptr<T> get() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_current;
    }
    std::shared_ptr<T> operator->() const { return get(); }

    void set(std::shared_ptr<T> provider) { exchange(std::move(provider)); }

    /// Installs `provider` until the subscription ends. Overrides must end in reverse order.
    Subscription scopedOverride(std::shared_ptr<T> provider)
    {
        auto previous = exchange(std::move(provider));
        return Subscription([this, previous = std::move(previous)] { set(previous); });
    }

private:
    std::shared_ptr<T> exchange(std::shared_ptr<T> provider)
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_current, std::move(provider));
    }

    mutable std::mutex m_mutex;
    std::shared_ptr<T> m_current;
};

} // namespace parvelo
