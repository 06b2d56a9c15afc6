#include "platform/core/dispatch/WorkItem.h"

#include "platform/core/Callback.h"

#include <mutex>
#include <utility>

namespace parvelo {

struct WorkItem::State {
    std::mutex mutex;
    std::function<void()> work;
    std::function<void()> onCancel;
    bool cancelled = false;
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
    std::unique_lock lock(m_state->mutex);
    auto work = std::exchange(m_state->work, nullptr);
    lock.unlock();
    callOnce(work);
}

void WorkItem::cancel() const
{
    std::unique_lock lock(m_state->mutex);
    m_state->cancelled = true;
    const auto droppedAfterUnlocking = std::exchange(m_state->work, nullptr);
    auto onCancel = std::exchange(m_state->onCancel, nullptr);
    lock.unlock();
    callOnce(onCancel);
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
    if (!m_state->cancelled) {
        m_state->onCancel = std::move(onCancel);
        return;
    }
    lock.unlock();
    onCancel();
}

} // namespace parvelo
