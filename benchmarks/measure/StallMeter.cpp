/*
 * Finds the turn of the main loop that kept the main thread busy longest. Time is added up event
 * by event, and a turn closes when the dispatcher wakes, when input arrives or when the result is
 * taken.
 */
#include "benchmarks/measure/StallMeter.h"

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>
#include <QThread>
#include <utility>

namespace parvelo::benchmarks {

StallMeter::StallMeter(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

void StallMeter::startMeasuring()
{
    m_isMeasuring = true;
    connect(eventDispatcher(), &QAbstractEventDispatcher::awake, this, &StallMeter::endTurn);
}

Stall StallMeter::takeLongest()
{
    // Closes the current turn first, so that it can count as the longest.
    endTurn();
    return std::exchange(m_longest, {});
}

bool StallMeter::notify(QObject* receiver, QEvent* event)
{
    // An event sent from within another is already in the outer one's time and would count twice.
    // The thread is checked first, so other threads do not read the flags.
    if (QThread::currentThread() != thread() || !m_isMeasuring || m_isInEvent)
        return QApplication::notify(receiver, event);
    // Work done before the input belongs to an earlier turn.
    if (event->isInputEvent())
        endTurn();

    const QScopedValueRollback inEvent(m_isInEvent, true);
    const Stall start{.own = ownTime(), .cpu = threadCpuTime()};
    const bool isHandled = QApplication::notify(receiver, event);
    m_turn.cpu += threadCpuTime() - start.cpu;
    m_turn.own += ownTime() - start.own;
    return isHandled;
}

void StallMeter::endTurn()
{
    // The turn is cleared even if it is not the longest. Own time decides, and the CPU time comes
    // along with it.
    if (const Stall turn = std::exchange(m_turn, {}); turn.own > m_longest.own)
        m_longest = turn;
}

} // namespace parvelo::benchmarks
