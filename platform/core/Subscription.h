#pragma once

#include <functional>
#include <utility>

namespace parvelo {

/// Keeps a registration in force until it is destroyed, reassigned or reset.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end)
        : m_end(std::move(end))
    {
    }
    Subscription(Subscription&& other) noexcept
        : m_end(std::exchange(other.m_end, nullptr))
    {
    }
    ~Subscription() { reset(); }

    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_end = std::exchange(other.m_end, nullptr);
        }
        return *this;
    }

    void reset()
    {
        if (auto end = std::exchange(m_end, nullptr)) {
            end();
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_end); }

private:
    std::function<void()> m_end;
};

} // namespace parvelo
