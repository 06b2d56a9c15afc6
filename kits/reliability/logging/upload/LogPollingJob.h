#pragma once

#include "kits/reliability/logging/upload/BatchChannel.h"
#include "kits/reliability/logging/upload/IVeskParametersProvider.h"
#include "platform/core/time/Seconds.h"

#include <memory>
#include <vector>

namespace parvelo::reliability {

/// The older sending loop. It retries a failed batch after ever longer pauses, and otherwise goes on
/// only while the toggle `iterativeLogsSending` is on. Must be owned by a `shared_ptr`.
class LogPollingJob : public std::enable_shared_from_this<LogPollingJob> {
public:
    struct Timing {
        /// The least time since the last accepted batch, unless sending is iterative.
        Seconds silenceInterval;
        Seconds pollingInterval;
    };

    LogPollingJob(BatchChannel channel, Timing timing, std::shared_ptr<IVeskParametersProvider> parametersProvider);

    /// Schedules one run, unless a request is in flight.
    void scheduleSendingJob();

private:
    void run();
    [[nodiscard]] bool canSendLogs() const;
    void send(const std::vector<LogContainer>& logs, const VeskClientParameters& parameters);
    void handleOutcome(const Result<void>& outcome);
    void continueIfIterative();

    const BatchChannel m_channel;
    const Timing m_timing;
    const std::shared_ptr<IVeskParametersProvider> m_parametersProvider;
    /// Only the loop's current step touches it.
    Seconds m_pollingInterval;
};

} // namespace parvelo::reliability
