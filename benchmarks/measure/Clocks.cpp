#include "benchmarks/measure/Clocks.h"

#include <QFile>
#include <ctime>

namespace parvelo::benchmarks {

namespace {

Milliseconds read(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

/// Zero where the kernel keeps no such record.
Milliseconds runQueueTime()
{
    constexpr int waitingColumn = 1;
    constexpr int longestRecord = 80;
    thread_local QFile record("/proc/thread-self/schedstat");
    if (!record.isOpen() && !record.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    record.seek(0);
    return std::chrono::nanoseconds(record.read(longestRecord).split(' ').value(waitingColumn).toLongLong());
}

} // namespace

Milliseconds wallTime()
{
    return read(CLOCK_MONOTONIC);
}

Milliseconds ownTime()
{
    // The two readings belong together only if the thread kept its processor between them.
    while (true) {
        const Milliseconds queued = runQueueTime();
        const Milliseconds now = wallTime();
        if (runQueueTime() == queued)
            return now - queued;
    }
}

Milliseconds threadCpuTime()
{
    return read(CLOCK_THREAD_CPUTIME_ID);
}

Milliseconds processCpuTime()
{
    return read(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace parvelo::benchmarks
