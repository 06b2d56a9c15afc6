/*
 * Puts a ManualClock in place of the current clock for as long as the object lives. The clock
 * member is initialised first, since the override that follows is given it.
 */
#include "tests/support/ManualTime.h"

namespace parvelo::test {

ManualTime::ManualTime()
    : ManualTime(QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC))
{
}

ManualTime::ManualTime(const QDateTime& start)
    : m_clock(std::make_shared<ManualClock>(start))
    , m_override(Clock::current().scopedOverride(m_clock))
{
}

ManualTime::ManualTime(const QDateTime& start, ManualClock::MachineClock machine)
    : m_clock(std::make_shared<ManualClock>(start, machine))
    , m_override(Clock::current().scopedOverride(m_clock))
{
}

void ManualTime::advance(Seconds span)
{
    m_clock->advance(span);
}

} // namespace parvelo::test
