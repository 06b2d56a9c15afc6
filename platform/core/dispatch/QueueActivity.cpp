#include "platform/core/dispatch/QueueActivity.h"

namespace parvelo {

QueueActivity& QueueActivity::instance()
{
    static auto& activity = *new QueueActivity;
    return activity;
}

void QueueActivity::changeMainCount(int change)
{
    const std::scoped_lock lock(m_mutex);
    m_mainCount += change;
    m_changed.notify_all();
}

void QueueActivity::changeBackgroundCount(int change)
{
    const std::scoped_lock lock(m_mutex);
    m_backgroundCount += change;
    m_changed.notify_all();
}

QueueActivity::State QueueActivity::wait(std::chrono::steady_clock::time_point deadline, bool servesMainQueue)
{
    const auto isIdle = [this] { return m_mainCount == 0 && m_backgroundCount == 0; };
    std::unique_lock lock(m_mutex);
    const bool isFound =
        m_changed.wait_until(lock, deadline, [&] { return isIdle() || (servesMainQueue && m_mainCount > 0); });
    if (isIdle()) {
        return State::idle;
    }
    // A caller that looks only once the deadline has passed, as one held up by a loaded machine may, is still told what
    // is there.
    return isFound ? State::mainQueueHasWork : State::busy;
}

} // namespace parvelo
