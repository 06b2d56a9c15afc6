#pragma once

#include "platform/core/Guarded.h"
#include "platform/core/Subscription.h"

#include <memory>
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

    [[nodiscard]] std::shared_ptr<T> get() const { return m_current.get(); }
    std::shared_ptr<T> operator->() const { return get(); }

    void set(std::shared_ptr<T> provider) { m_current.set(std::move(provider)); }

    /// Installs `provider` until the subscription ends. Overrides must end in reverse order.
    Subscription scopedOverride(std::shared_ptr<T> provider)
    {
        auto previous = m_current.exchange(std::move(provider));
        return Subscription([this, previous = std::move(previous)] { set(previous); });
    }

private:
    Guarded<std::shared_ptr<T>> m_current;
};

} // namespace parvelo
