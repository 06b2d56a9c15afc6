/*
 * Drives a loop that waits, reads a batch, asks for parameters, sends it and schedules the next
 * run after success and failure alike. `m_logsRequested` keeps further requests from starting a
 * second loop and is cleared when a run finds the store empty. The outcome only decides how long
 * the next pause is.
 */
#include "kits/reliability/logging/upload/LogSendScheduler.h"

#include "kits/reliability/errors/ErrorDescription.h"
#include "kits/reliability/logging/upload/UploadDiagnostics.h"
#include "platform/core/Lifetime.h"
#include "platform/core/text/DoubleText.h"

#include <utility>

namespace parvelo::reliability {

namespace {

constexpr Seconds firstRetryTime{10};
/// A retry time below this is doubled once more, so the longest pause is 160 s.
constexpr Seconds retryDoublingLimit{120};

} // namespace

LogSendScheduler::LogSendScheduler(BatchChannel channel, Timing timing,
                                   std::shared_ptr<const ILogSerializer> logsSerializer)
    : m_channel(std::move(channel))
    , m_initialDelay(timing.initialDelay)
    , m_logsSerializer(std::move(logsSerializer))
    , m_sendingInterval(timing.initialSendingInterval)
    , m_retrySendingTime(firstRetryTime)
{
}

void LogSendScheduler::requestLogsSending()
{
    // `exchange` tests and sets the flag in one step, so of two simultaneous requests only one
    // schedules a run. The sender is asked first, so a request turned down there leaves the flag
    // alone.
    if (!m_channel.sender->isSending() && !m_logsRequested.exchange(true)) {
        scheduleRun();
    }
}

void LogSendScheduler::scheduleRun()
{
    m_channel.queue.asyncAfter(m_sendingInterval, ifAlive(weak_from_this(), [this] { run(); }));
}

void LogSendScheduler::run()
{
    if (m_channel.sender->isSending()) {
        return;
    }
    const std::vector<LogContainer> logs = m_channel.nextLogs();
    if (logs.empty()) {
        logUploadDiagnostic(noLogsToSend);
        // The pauses must be reset before the flag is cleared: from then on a request on another
        // thread may read `m_sendingInterval`. That request waits `m_initialDelay`, not the
        // interval of the very first run.
        resetPauses();
        m_logsRequested = false;
        return;
    }
    m_logsSerializer->parametersProvider().getParameters(
        ifAlive(weak_from_this(), [this, logs](const VeskClientParameters& parameters) { send(logs, parameters); }));
}

void LogSendScheduler::send(const std::vector<LogContainer>& logs, const VeskClientParameters& parameters)
{
    std::vector<LogEntry> entries;
    for (const LogContainer& stored : logs) {
        entries.push_back(stored.log);
    }
    // `logs` goes along with the batch because the entries given to the serializer no longer have
    // the ids needed for removal.
    m_channel.deliver(logs, m_logsSerializer->serialize(entries, parameters),
                      ifAlive(weak_from_this(), [this](const Result<void>& outcome) { handleOutcome(outcome); }));
}

void LogSendScheduler::handleOutcome(const Result<void>& outcome)
{
    if (outcome) {
        resetPauses();
    } else {
        backOff(outcome.error());
    }
    scheduleRun();
}

// Uses the current retry time, then prepares the next one. Failures in a row give pauses of 10,
// 20, 40, 80 and 160 s, and then 160 s each time; an accepted batch starts again at 10.
void LogSendScheduler::backOff(const Error& error)
{
    m_sendingInterval = m_retrySendingTime;
    if (m_retrySendingTime < retryDoublingLimit) {
        m_retrySendingTime *= 2;
    }
    logUploadDiagnostic("Logs sending failed, will retry in " + doubleText(m_sendingInterval.count()) + " seconds",
                        LogMetadata{{"error", errorDescription(error)}});
}

void LogSendScheduler::resetPauses()
{
    m_sendingInterval = m_initialDelay;
    m_retrySendingTime = firstRetryTime;
}

} // namespace parvelo::reliability
