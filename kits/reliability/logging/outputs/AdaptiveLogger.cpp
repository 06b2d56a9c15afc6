/*
 * Gathers entries on a serial queue and passes them on when their window ends. write() copies the
 * entry to the queue, where process() samples it and counts it by message, and the first entry of
 * a window schedules flush().
 */
#include "kits/reliability/logging/outputs/AdaptiveLogger.h"

#include "kits/reliability/analytics/MurmurHash3.h"
#include "platform/core/ProgrammingError.h"

#include <utility>

namespace parvelo::reliability {

AdaptiveLogger::AdaptiveLogger(std::shared_ptr<ILogOutput> decoratedLogger, Sampling sampling)
    : m_decoratedLogger(std::move(decoratedLogger))
    , m_sampling(sampling)
{
    if (sampling.sampleInEach < 1) {
        programmingError("sampleInEach must be at least 1");
    }
}

void AdaptiveLogger::write(const LogEntry& entry)
{
    m_queue.async([self = shared_from_this(), entry] {
        self->process(entry);
        self->scheduleFlush();
    });
}

void AdaptiveLogger::process(const LogEntry& entry)
{
    if (!takesNextEntry()) {
        return;
    }
    // Converting invalid UTF-16 would replace the broken parts and could make different messages
    // hash alike, so such an entry skips the window and is written at once.
    if (!entry.message.isValidUtf16()) {
        m_decoratedLogger->write(entry);
        return;
    }
    const std::uint32_t hash = MurmurHash3::x32_86::digest(entry.message.toUtf8());
    // A repeat only raises the count; its own metadata and timestamp are dropped.
    Repeats& repeats = m_window.collected.try_emplace(hash, Repeats{entry}).first->second;
    ++repeats.count;
    if (m_window.isSamplingAll) {
        ++m_window.logCounter;
    }
}

bool AdaptiveLogger::takesNextEntry()
{
    if (m_window.isSamplingAll && m_window.logCounter < m_sampling.freeSamplingWindowSize) {
        return true;
    }
    // The count carries over from the free phase. With 3 free entries and one in 5, entries 1 to 3
    // are taken, 4 is skipped, then 5 and 10 are taken.
    m_window.isSamplingAll = false;
    ++m_window.logCounter;
    if (m_window.logCounter % m_sampling.sampleInEach != 0) {
        return false;
    }
    m_window.logCounter = 0;
    return true;
}

void AdaptiveLogger::scheduleFlush()
{
    if (!std::exchange(m_window.isFlushScheduled, true)) {
        m_queue.asyncAfter(m_sampling.windowDuration, [self = shared_from_this()] { self->flush(); });
    }
}

void AdaptiveLogger::flush()
{
    const Window ended = std::exchange(m_window, Window());
    // Replays in order of hash, not of arrival.
    for (const auto& [hash, repeats] : ended.collected) {
        for (int copy = 0; copy < repeats.count; ++copy) {
            m_decoratedLogger->write(repeats.first);
        }
    }
}

} // namespace parvelo::reliability
