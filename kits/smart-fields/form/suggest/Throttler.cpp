/*
 * Keeps at most one work item waiting, and counts the delay from when an action last ran, not from
 * when it was requested.
 */
#include "kits/smart-fields/form/suggest/Throttler.h"

#include "platform/core/time/Clock.h"

#include <utility>

namespace parvelo::fields {

Throttler::Throttler(DispatchQueue queue, Seconds minimumDelay)
    : m_queue(std::move(queue))
    , m_minimumDelay(minimumDelay)
{
}

void Throttler::throttle(std::function<void()> action)
{
    const auto noteRun = ifAlive(m_lifetime, [this] { m_previousRun = Clock::current()->uptime(); });
    m_workItem.cancel();
    m_workItem = WorkItem([noteRun, action = std::move(action)] {
        noteRun();
        action();
    });

    // With a delay of 0.3 s and a run at 10.0, a call at 10.2 waits until 10.5; another at 10.4
    // cancels it and runs on the next turn.
    const bool ranRecently = m_previousRun && Clock::current()->uptime() - *m_previousRun <= m_minimumDelay;
    if (ranRecently) {
        m_queue.asyncAfter(m_minimumDelay, m_workItem);
    } else {
        m_queue.async(m_workItem);
    }
}

} // namespace parvelo::fields
