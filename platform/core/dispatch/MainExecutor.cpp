/*
 * Keeps submitted closures in a deque and posts one queued Qt event for each, so that the event
 * loop runs them in order on the application's thread. What arrives before the application object
 * exists waits until `attach` posts its events, and `detach` discards whatever is left.
 * `QueueActivity` hears of each change to the deque's length under the same lock.
 */
#include "platform/core/dispatch/MainExecutor.h"

#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchGroup.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/QueueActivity.h"

#include <QCoreApplication>

#include <utility>

namespace parvelo {

namespace {

void followApplication()
{
    MainExecutor::instance()->attach(QCoreApplication::instance());
    qAddPostRoutine([] { MainExecutor::instance()->detach(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(followApplication)

MainExecutor::MainExecutor()
    : Executor(QStringLiteral("parvelo.main"))
{
}

const std::shared_ptr<MainExecutor>& MainExecutor::instance()
{
    static const auto& executor = *new std::shared_ptr<MainExecutor>(new MainExecutor);
    return executor;
}

bool MainExecutor::isCurrent() const
{
    return isMainThread();
}

void MainExecutor::submit(Work work, bool /*barrier*/)
{
    const std::scoped_lock lock(m_mutex);
    m_waiting.push_back(std::move(work));
    QueueActivity::instance().changeMainCount(1);
    // The event is posted with the lock held, so `detach` cannot clear the pointer between this
    // check and its use.
    if (m_application) {
        postEvent();
    }
}

void MainExecutor::runAndWait(const Work& work, bool barrier)
{
    const DispatchGroup done;
    done.enter();
    const auto runAndReport = [&work, done] {
        work();
        done.leave();
    };
    submit(runAndReport, barrier);
    done.wait();
}

void MainExecutor::runNext()
{
    std::unique_lock lock(m_mutex);
    // Work can be run ahead of its event, so an event may later find the deque empty.
    if (m_waiting.empty()) {
        return;
    }
    Work work = std::move(m_waiting.front());
    m_waiting.pop_front();
    QueueActivity::instance().changeMainCount(-1);
    // The work may submit more to this queue, which takes the same mutex.
    lock.unlock();
    callOnce(work);
}

void MainExecutor::attach(QCoreApplication* application)
{
    const std::scoped_lock lock(m_mutex);
    m_application = application;
    for (std::size_t posted = 0; posted < m_waiting.size(); ++posted) {
        postEvent();
    }
}

void MainExecutor::detach()
{
    // Declared before the lock and so destroyed after it: destructors of captured objects may call
    // `submit`.
    std::deque<Work> droppedAfterUnlocking;
    const std::scoped_lock lock(m_mutex);
    m_application = nullptr;
    droppedAfterUnlocking.swap(m_waiting);
    QueueActivity::instance().changeMainCount(-static_cast<int>(droppedAfterUnlocking.size()));
}

void MainExecutor::postEvent()
{
    // The event carries nothing: all that passes between threads does so under our own lock.
    QMetaObject::invokeMethod(
        m_application, [] { instance()->runNext(); }, Qt::QueuedConnection);
}

} // namespace parvelo
