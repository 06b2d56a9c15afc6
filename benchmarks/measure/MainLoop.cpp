/*
 * Runs the main loop for the benchmarks, either until a condition holds or for a set span.
 */
#include "benchmarks/measure/MainLoop.h"

#include "tests/support/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <stdexcept>

namespace parvelo::benchmarks {

void runUntil(const std::function<bool()>& condition)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    // The timer also wakes the loop when nothing else happens. Without it a condition that stays
    // false could leave `processEvents()` asleep instead of reaching the exception.
    deadline.start(test::patience);
    while (!condition()) {
        if (!deadline.isActive())
            throw std::runtime_error("What was to be measured did not happen");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void runFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace parvelo::benchmarks
