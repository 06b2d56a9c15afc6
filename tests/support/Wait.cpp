#include "tests/support/Wait.h"

#include "platform/core/dispatch/QueueActivity.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace parvelo::test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        runMainLoop();
    }
    return true;
}

void runMainLoop()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool runUntilQueuesIdle(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        runMainLoop();
        switch (QueueActivity::instance().wait(deadline, true)) {
        case QueueActivity::State::idle: return true;
        case QueueActivity::State::busy: return false;
        case QueueActivity::State::mainQueueHasWork: break;
        }
    }
}

} // namespace parvelo::test
