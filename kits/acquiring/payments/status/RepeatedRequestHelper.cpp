/*
 * Spaces out runs of an action by measuring from the last start and arming one timer for the
 * remainder.
 */
#include "kits/acquiring/payments/status/RepeatedRequestHelper.h"

#include "platform/core/time/Clock.h"

namespace parvelo::acquiring {

RepeatedRequestHelper::RepeatedRequestHelper(Seconds delay)
    : m_delay(delay)
{
}

void RepeatedRequestHelper::executeWithWaitingIfNeeded(std::function<void()> action)
{
    m_timer.stop();
    const Seconds elapsed = m_lastExecutionTime ? Clock::current()->uptime() - *m_lastExecutionTime : Seconds::max();
    // The first call has no earlier start and counts as `Seconds::max()`. With a delay of 3 and 1
    // elapsed, the timer waits 2.
    if (elapsed > m_delay) {
        execute(action);
        return;
    }
    m_timer.startOnce(m_delay - elapsed, [this, action = std::move(action)] { execute(action); });
}

void RepeatedRequestHelper::execute(const std::function<void()>& action)
{
    // Stamped before the action runs, so its own duration counts towards the delay.
    m_lastExecutionTime = Clock::current()->uptime();
    action();
}

} // namespace parvelo::acquiring
