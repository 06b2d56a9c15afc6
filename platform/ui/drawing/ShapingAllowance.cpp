/*
 * Keeps the current thread's allowances as a chain through m_outer, so they must end in reverse
 * order of creation, and lets each Grant ask the innermost one.
 */
#include "platform/ui/drawing/ShapingAllowance.h"

#include <utility>

namespace parvelo::ui {

namespace {

thread_local ShapingAllowance* current = nullptr;

} // namespace

ShapingAllowance::ShapingAllowance(std::chrono::nanoseconds time)
    : m_end(std::chrono::steady_clock::now() + time)
    , m_outer(std::exchange(current, this))
{
}

ShapingAllowance::~ShapingAllowance()
{
    current = m_outer;
}

ShapingAllowance::Grant::Grant(bool isNeeded)
    : m_allowance(isNeeded ? current : nullptr)
{
    if (!m_allowance) {
        return;
    }
    // The clock is asked last: nested grants and the first one pass regardless, so even an
    // allowance of zero time shapes one text.
    const bool isWithinTime = m_allowance->m_grantsHeld > 0 || !m_allowance->m_hasGranted
                              || std::chrono::steady_clock::now() < m_allowance->m_end;
    if (!isWithinTime) {
        m_isGranted = false;
        m_allowance->m_hasPutOff = true;
        return;
    }
    m_allowance->m_hasGranted = true;
    ++m_allowance->m_grantsHeld;
}

ShapingAllowance::Grant::~Grant()
{
    if (m_allowance && m_isGranted) {
        --m_allowance->m_grantsHeld;
    }
}

} // namespace parvelo::ui
