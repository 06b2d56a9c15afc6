#include "platform/core/dispatch/DispatchQueue.h"

#include "platform/core/Callback.h"
#include "platform/core/dispatch/BackgroundExecutor.h"
#include "platform/core/dispatch/MainExecutor.h"
#include "platform/core/dispatch/QueueActivity.h"
#include "platform/core/time/Clock.h"

#include <QCoreApplication>
#include <QThread>
#include <unistd.h>

#include <chrono>

namespace parvelo {

using Mode = BackgroundExecutor::Mode;

DispatchQueue::DispatchQueue(std::shared_ptr<Executor> executor)
    : m_executor(std::move(executor))
{
}

DispatchQueue DispatchQueue::main()
{
    return DispatchQueue(MainExecutor::instance());
}

DispatchQueue DispatchQueue::global()
{
    // Never destroyed: work may be submitted while the process exits.
    static const auto& queue = *new DispatchQueue(std::make_shared<BackgroundExecutor>("parvelo.global", Mode::shared));
    return queue;
}

DispatchQueue DispatchQueue::serial(QString label)
{
    return DispatchQueue(std::make_shared<BackgroundExecutor>(std::move(label), Mode::serial));
}

DispatchQueue DispatchQueue::concurrent(QString label)
{
    return DispatchQueue(std::make_shared<BackgroundExecutor>(std::move(label), Mode::concurrent));
}

const QString& DispatchQueue::label() const
{
    return m_executor->label();
}

bool DispatchQueue::isCurrent() const
{
    return m_executor->isCurrent();
}

void DispatchQueue::async(Work work) const
{
    // The work may destroy this handle before the call returns.
    const auto executor = m_executor;
    executor->submit(std::move(work), false);
}

void DispatchQueue::async(const WorkItem& item) const
{
    async([item] { item.perform(); });
}

void DispatchQueue::asyncBarrier(Work work) const
{
    const auto executor = m_executor;
    executor->submit(std::move(work), true);
}

void DispatchQueue::runOrAsync(Work work) const
{
    if (isCurrent()) {
        callOnce(work);
    } else {
        async(std::move(work));
    }
}

void DispatchQueue::runNowOrAsync(Work work) const
{
    const auto executor = m_executor;
    executor->runNowOrSubmit(std::move(work));
}

WorkItem DispatchQueue::asyncAfter(Seconds delay, Work work) const
{
    const WorkItem item(std::move(work));
    asyncAfter(delay, item);
    return item;
}

void DispatchQueue::asyncAfter(Seconds delay, const WorkItem& item) const
{
    if (clampedDelay(delay) == Seconds::zero()) {
        async(item);
        return;
    }
    const auto clock = Clock::current().get();
    const Clock::AlarmId alarm = clock->setAlarm(delay, [queue = *this, item] { queue.async(item); });
    item.setOnCancel([weakClock = std::weak_ptr(clock), alarm] {
        if (const auto owner = weakClock.lock()) {
            owner->cancelAlarm(alarm);
        }
    });
}

void DispatchQueue::runAndWait(const Work& work, bool barrier) const
{
    if (isCurrent()) {
        work();
    } else {
        m_executor->runAndWait(work, barrier);
    }
}

bool isMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application ? application->thread() == QThread::currentThread() : gettid() == getpid();
}

bool waitUntilQueuesIdle(Seconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + clampedDelay(timeout);
    do {
        const QueueActivity::State state = QueueActivity::instance().wait(deadline, isMainThread());
        if (state != QueueActivity::State::mainQueueHasWork) {
            return state == QueueActivity::State::idle;
        }
        MainExecutor::instance()->runNext();
        // Work that keeps coming to the main queue does not hold the wait past its time.
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

} // namespace parvelo
