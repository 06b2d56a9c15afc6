#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace parvelo {

/// A value that can only be reached under its lock. The lock is not recursive: take what is needed
/// out of `with` and call other code afterwards.
template <class T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value)
        : m_value(std::move(value))
    {
    }

    [[nodiscard]] T get() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_value;
    }

    /// The old value is destroyed outside the lock.
    void set(T value) { exchange(std::move(value)); }

    T exchange(T value)
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_value, std::move(value));
    }

    /// Runs `access(T&)` under the lock and returns a copy of its result.
    template <class Access>
    auto with(Access&& access)
    {
        const std::scoped_lock lock(m_mutex);
        return std::invoke(std::forward<Access>(access), m_value);
    }

    template <class Access>
    auto with(Access&& access) const
    {
        const std::scoped_lock lock(m_mutex);
        return std::invoke(std::forward<Access>(access), m_value);
    }

private:
    mutable std::mutex m_mutex;
    T m_value{};
};

} // namespace parvelo
