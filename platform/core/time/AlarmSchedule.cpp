/*
 * Keeps alarms in two maps that must change together: one ordered by deadline and id, whose first
 * entry rings next, and one from id to deadline.
 */
#include "platform/core/time/AlarmSchedule.h"

namespace parvelo {

Clock::AlarmId AlarmSchedule::add(Deadline deadline, Ring ring)
{
    const Clock::AlarmId id = ++m_lastId;
    m_alarms.emplace(std::pair(deadline, id), std::move(ring));
    m_deadlines.emplace(id, deadline);
    return id;
}

AlarmSchedule::Ring AlarmSchedule::take(Clock::AlarmId id)
{
    // The id alone cannot find the alarm in the ordered map; its deadline completes the key.
    // Taking an id twice gives an empty closure.
    const auto deadline = m_deadlines.extract(id);
    if (!deadline) {
        return {};
    }
    return std::move(m_alarms.extract({deadline.mapped(), id}).mapped());
}

AlarmSchedule::Ring AlarmSchedule::takeNext()
{
    const auto [deadline, id] = m_alarms.begin()->first;
    return take(id);
}

std::optional<AlarmSchedule::Deadline> AlarmSchedule::nextDeadline() const
{
    if (m_alarms.empty()) {
        return std::nullopt;
    }
    const auto [deadline, id] = m_alarms.begin()->first;
    return deadline;
}

} // namespace parvelo
