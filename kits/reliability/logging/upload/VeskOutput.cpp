/*
 * Wires storage, sender and the upload queue into a channel and starts one of two sending loops on
 * it from the constructor. Afterwards the output's own work is to queue entries for storing; the
 * loop finds them through the shared storage. Exactly one of the two loop pointers is set, and
 * holding it is this object's share in the loop's ownership.
 */
#include "kits/reliability/logging/upload/VeskOutput.h"

#include "kits/reliability/logging/upload/LogPollingJob.h"
#include "kits/reliability/logging/upload/LogSendScheduler.h"
#include "kits/reliability/logging/upload/LogSerializer.h"
#include "kits/reliability/logging/upload/UploadQueue.h"
#include "kits/reliability/logging/upload/UploadToggles.h"
#include "kits/reliability/toggles/Toggle.h"

#include <utility>

namespace parvelo::reliability {

namespace {

constexpr Seconds pauseAfterAcceptedBatch{60};

} // namespace

VeskOutput::VeskOutput(const Configuration& configuration, std::shared_ptr<ILogSender> sender,
                       std::shared_ptr<ILogsStorage> storage,
                       std::shared_ptr<IVeskParametersProvider> parametersProvider)
    : m_storage(std::move(storage))
{
    // The channel copies `m_storage`, because the `storage` parameter was already moved from in
    // the initializer list.
    const BatchChannel channel{
        .batchSize = configuration.batchSize,
        .cacheSize = configuration.cacheSize,
        .sender = std::move(sender),
        .storage = m_storage,
        .queue = uploadQueue(),
    };
    // The toggle is read only here, so a later change has no effect on an existing output.
    if (Toggle<bool>{schedulerForVeskOutput()}.wrappedValue()) {
        const LogSendScheduler::Timing timing{pauseAfterAcceptedBatch, configuration.pollingInterval};
        const auto serializer = std::make_shared<LogSerializer>(std::move(parametersProvider));
        m_logSendScheduler = std::make_shared<LogSendScheduler>(channel, timing, serializer);
        m_logSendScheduler->requestLogsSending();
    } else {
        // The silence interval is used in this branch only; the scheduler gets the fixed pause
        // after an accepted batch instead.
        const LogPollingJob::Timing timing{configuration.silenceInterval, configuration.pollingInterval};
        m_pollingJob = std::make_shared<LogPollingJob>(channel, timing, std::move(parametersProvider));
        m_pollingJob->scheduleSendingJob();
    }
}

void VeskOutput::write(const LogEntry& entry)
{
    // This is the channel's queue as well. Being serial, it stores entries one at a time, in the
    // order in which they were queued.
    uploadQueue().async([storage = m_storage, entry] { storage->log(entry); });
}

} // namespace parvelo::reliability
