/*
 * Sends stored logs in a chain of steps: wait, check, read a batch, ask for parameters, send, and
 * handle the outcome. A failure schedules the next run after a doubled pause, while the other
 * endings schedule one only if sending is iterative. The steps hold the job weakly, so releasing
 * it ends the chain.
 */
#include "kits/reliability/logging/upload/LogPollingJob.h"

#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/logging/upload/UploadDiagnostics.h"
#include "kits/reliability/logging/upload/UploadToggles.h"
#include "kits/reliability/logging/upload/VeskOutputError.h"
#include "kits/reliability/toggles/Toggle.h"
#include "platform/core/Lifetime.h"
#include "platform/core/text/DoubleText.h"
#include "platform/core/time/Clock.h"
#include "platform/core/time/Dates.h"

#include <utility>

namespace parvelo::reliability {

namespace {

bool isSendingIterative()
{
    return Toggle<bool>{iterativeLogsSending()}.wrappedValue();
}

} // namespace

LogPollingJob::LogPollingJob(BatchChannel channel, Timing timing,
                             std::shared_ptr<IVeskParametersProvider> parametersProvider)
    : m_channel(std::move(channel))
    , m_timing(timing)
    , m_parametersProvider(std::move(parametersProvider))
    , m_pollingInterval(timing.pollingInterval)
{
}

void LogPollingJob::scheduleSendingJob()
{
    if (!m_channel.sender->isSending()) {
        // `weak_from_this` is empty until a `shared_ptr` owns the job, so this must not be called
        // from the constructor.
        m_channel.queue.asyncAfter(m_pollingInterval, ifAlive(weak_from_this(), [this] { run(); }));
    }
}

void LogPollingJob::run()
{
    if (!canSendLogs()) {
        continueIfIterative();
        return;
    }
    const std::vector<LogContainer> logs = m_channel.nextLogs();
    if (logs.empty()) {
        logUploadDiagnostic(noLogsToSend);
        continueIfIterative();
        return;
    }
    m_parametersProvider->getParameters(
        ifAlive(weak_from_this(), [this, logs](const VeskClientParameters& parameters) { send(logs, parameters); }));
}

bool LogPollingJob::canSendLogs() const
{
    if (m_channel.sender->isSending()) {
        return false;
    }
    const Seconds silence =
        secondsSinceEpoch(Clock::current()->now()) - Seconds(m_channel.sender->lastSendingTimestamp());
    // The comparison is strict: with an interval of 60 s, a silence of exactly 60 s is still too
    // short. Before any batch was accepted the timestamp is 0, so the silence is the whole time
    // since 1970. A failed attempt does not move the timestamp and so does not hold up its own
    // retry.
    if (isSendingIterative() || silence > m_timing.silenceInterval) {
        return true;
    }
    logUploadDiagnostic("silence interval is not over, logs won't be sent");
    return false;
}

void LogPollingJob::send(const std::vector<LogContainer>& logs, const VeskClientParameters& parameters)
{
    // Read once, so all objects of the batch carry the same client time.
    const QDateTime clientTime = Clock::current()->now();
    LogBatch batch;
    for (const LogContainer& stored : logs) {
        batch.push_back(uploadObject(stored.log, parameters, clientTime, TimePrecision::seconds));
    }
    m_channel.deliver(logs, batch,
                      ifAlive(weak_from_this(), [this](const Result<void>& outcome) { handleOutcome(outcome); }));
}

void LogPollingJob::handleOutcome(const Result<void>& outcome)
{
    if (outcome) {
        logUploadDiagnostic("logs successfully sent");
        continueIfIterative();
        return;
    }
    kitLogger()->logError(VeskOutputError(VeskOutputError::Code::sendLogsFailed, outcome.error()), reliabilityKitTag);
    // Doubled before scheduling, so even the first retry waits longer than usual: from 5 s, the
    // retries come after 10, 20 and 40 s.
    m_pollingInterval *= 2;
    logUploadDiagnostic("will retry in " + doubleText(m_pollingInterval.count()) + " seconds");
    // The retry reads the store afresh, so its batch may differ from the one that failed.
    scheduleSendingJob();
}

void LogPollingJob::continueIfIterative()
{
    // Reset before the toggle is checked, so that a later call to `scheduleSendingJob` starts from
    // the configured pause even if the loop stops here.
    m_pollingInterval = m_timing.pollingInterval;
    if (isSendingIterative()) {
        scheduleSendingJob();
    }
}

} // namespace parvelo::reliability
