#include "platform/core/dispatch/BackgroundExecutor.h"

#include "platform/core/Callback.h"
#include "platform/core/dispatch/QueueActivity.h"
#include "platform/core/dispatch/ThreadPool.h"

#include <future>
#include <utility>

namespace parvelo {

namespace {

/// One of the executors that this thread is working for; awaited work nests them.
struct Frame {
    const Executor* executor;
    const Frame* outer;
};

thread_local const Frame* innermostFrame = nullptr;

} // namespace

BackgroundExecutor::BackgroundExecutor(QString label, Mode mode)
    : Executor(std::move(label))
    , m_mode(mode)
{
}

const Executor* BackgroundExecutor::innermost()
{
    return innermostFrame ? innermostFrame->executor : nullptr;
}

bool BackgroundExecutor::isCurrent() const
{
    for (const Frame* frame = innermostFrame; frame; frame = frame->outer) {
        if (frame->executor == this) {
            return true;
        }
    }
    return false;
}

void BackgroundExecutor::submit(Work work, bool barrier)
{
    QueueActivity::instance().changeBackgroundCount(1);
    auto job = [self = shared_from_this(), work = std::move(work)]() mutable {
        self->takeTurn(std::exchange(work, nullptr));
        QueueActivity::instance().changeBackgroundCount(-1);
    };
    requestTurn([job = std::move(job)]() mutable { ThreadPool::instance().submit(std::move(job)); }, barrier);
}

void BackgroundExecutor::runAndWait(const Work& work, bool barrier)
{
    // A static's destructor would otherwise wait for earlier work that will never run.
    if (ThreadPool::instance().isStopped()) {
        work();
        return;
    }
    const auto self = shared_from_this();
    const auto granted = std::make_shared<std::promise<void>>();
    const std::future<void> turn = granted->get_future();
    requestTurn([granted] { granted->set_value(); }, barrier);
    turn.wait();
    self->takeTurn(work);
}

void BackgroundExecutor::runNowOrSubmit(Work work)
{
    const bool exclusive = isExclusive(false);
    bool isFree = false;
    // Once the process exits, work runs only where it is awaited.
    if (!ThreadPool::instance().isStopped()) {
        const std::scoped_lock lock(m_mutex);
        isFree = m_waiting.empty() && mayBegin(exclusive);
        if (isFree) {
            beginTurn(exclusive);
        }
    }
    if (!isFree) {
        submit(std::move(work), false);
        return;
    }
    QueueActivity::instance().changeBackgroundCount(1);
    takeTurn(std::move(work));
    QueueActivity::instance().changeBackgroundCount(-1);
}

void BackgroundExecutor::requestTurn(std::function<void()> begin, bool barrier)
{
    const bool exclusive = isExclusive(barrier);
    const std::scoped_lock lock(m_mutex);
    m_waiting.push_back({.begin = std::move(begin), .exclusive = exclusive});
    beginReadyTurns();
}

void BackgroundExecutor::takeTurn(Work work)
{
    const Frame frame{.executor = this, .outer = innermostFrame};
    innermostFrame = &frame;
    callOnce(work);
    innermostFrame = frame.outer;

    const std::scoped_lock lock(m_mutex);
    --m_runningCount;
    m_runningExclusively = false;
    beginReadyTurns();
}

bool BackgroundExecutor::isExclusive(bool barrier) const
{
    return m_mode == Mode::serial || (m_mode == Mode::concurrent && barrier);
}

bool BackgroundExecutor::mayBegin(bool exclusive) const
{
    return !m_runningExclusively && !(exclusive && m_runningCount > 0);
}

void BackgroundExecutor::beginTurn(bool exclusive)
{
    ++m_runningCount;
    m_runningExclusively = exclusive;
}

void BackgroundExecutor::beginReadyTurns()
{
    while (!m_waiting.empty() && mayBegin(m_waiting.front().exclusive)) {
        const Turn& next = m_waiting.front();
        beginTurn(next.exclusive);
        next.begin();
        m_waiting.pop_front();
    }
}

} // namespace parvelo
