/*
 * Holds the work and its cancellation hook in a state shared by all copies of an item. `perform`
 * and `cancel` both take the closure out under the mutex, so whichever comes first decides whether
 * it runs. Closures are called with the mutex free and may therefore use the item again.
 */
#include "platform/core/dispatch/WorkItem.h"

#include "platform/core/Callback.h"

#include <QScopeGuard>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace parvelo {

// `work` is empty from the moment it starts or is cancelled; `isRunning` covers the time of the
// call itself.
struct WorkItem::State {
    std::mutex mutex;
    std::function<void()> work;
    std::function<void()> onCancel;
    bool cancelled = false;
    bool isRunning = false;
    std::condition_variable ended;
};

WorkItem::WorkItem()
    : m_state(std::make_shared<State>())
{
}

WorkItem::WorkItem(std::function<void()> work)
    : WorkItem()
{
    m_state->work = std::move(work);
}

void WorkItem::perform() const
{
    // The work may drop the item it was performed through.
    const auto state = m_state;
    std::unique_lock lock(state->mutex);
    const auto work = std::exchange(state->work, nullptr);
    if (!work) {
        return;
    }
    state->isRunning = true;
    lock.unlock();
    // A guard, so that waiting threads are woken even if the work throws.
    const auto end = qScopeGuard([&] {
        lock.lock();
        state->isRunning = false;
        lock.unlock();
        state->ended.notify_all();
    });
    work();
}

void WorkItem::cancel() const
{
    std::unique_lock lock(m_state->mutex);
    m_state->cancelled = true;
    // Empty if the work has already started, which cancelling does not interrupt.
    const auto droppedAfterUnlocking = std::exchange(m_state->work, nullptr);
    auto onCancel = std::exchange(m_state->onCancel, nullptr);
    lock.unlock();
    callOnce(onCancel);
}

void WorkItem::wait() const
{
    std::unique_lock lock(m_state->mutex);
    m_state->ended.wait(lock, [this] { return !m_state->isRunning; });
}

bool WorkItem::isCancelled() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->cancelled;
}

bool WorkItem::isPending() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->work != nullptr;
}

void WorkItem::setOnCancel(std::function<void()> onCancel) const
{
    std::unique_lock lock(m_state->mutex);
    // Cancellation may come before the hook is set; the hook then runs at once instead of being
    // lost.
    if (!m_state->cancelled) {
        m_state->onCancel = std::move(onCancel);
        return;
    }
    lock.unlock();
    onCancel();
}

} // namespace parvelo
