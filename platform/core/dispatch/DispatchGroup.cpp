#include "platform/core/dispatch/DispatchGroup.h"

#include "platform/core/ProgrammingError.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace parvelo {

struct DispatchGroup::State {
    std::mutex mutex;
    std::condition_variable emptied;
    int count = 0;
    std::vector<std::pair<DispatchQueue, std::function<void()>>> notifications;
};

DispatchGroup::DispatchGroup()
    : m_state(std::make_shared<State>())
{
}

void DispatchGroup::enter() const
{
    const std::scoped_lock lock(m_state->mutex);
    ++m_state->count;
}

void DispatchGroup::leave() const
{
    // Whoever is woken may destroy this handle.
    const auto state = m_state;
    const std::scoped_lock lock(state->mutex);
    if (state->count == 0) {
        programmingError("A dispatch group was left more often than it was entered");
    }
    if (--state->count > 0) {
        return;
    }
    for (auto& [queue, work] : std::exchange(state->notifications, {})) {
        queue.async(std::move(work));
    }
    state->emptied.notify_all();
}

void DispatchGroup::notify(const DispatchQueue& queue, std::function<void()> work) const
{
    std::unique_lock lock(m_state->mutex);
    if (m_state->count > 0) {
        m_state->notifications.emplace_back(queue, std::move(work));
        return;
    }
    lock.unlock();
    queue.async(std::move(work));
}

void DispatchGroup::wait() const
{
    std::unique_lock lock(m_state->mutex);
    m_state->emptied.wait(lock, [this] { return m_state->count == 0; });
}

bool DispatchGroup::wait(Seconds timeout) const
{
    std::unique_lock lock(m_state->mutex);
    return m_state->emptied.wait_for(lock, clampedDelay(timeout), [this] { return m_state->count == 0; });
}

} // namespace parvelo
