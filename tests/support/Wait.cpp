/*
 * Polls conditions and idle queues against real-time deadlines, running the main loop through
 * `runMainLoop` between checks.
 */
#include "tests/support/Wait.h"

#include "platform/core/dispatch/QueueActivity.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace parvelo::test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // The condition is checked before the deadline, so even a limit of zero tests it once.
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
    // Outside a running event loop, `processEvents` leaves deferred deletions pending, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool runUntilQueuesIdle(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    do {
        runMainLoop();
        const QueueActivity::State state = QueueActivity::instance().wait(deadline, true);
        // Only work for the main queue repeats the loop; any other state but idle returns false.
        if (state != QueueActivity::State::mainQueueHasWork)
            return state == QueueActivity::State::idle;
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

} // namespace parvelo::test
