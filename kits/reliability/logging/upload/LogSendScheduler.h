#pragma once

#include "kits/reliability/logging/upload/BatchChannel.h"
#include "kits/reliability/logging/upload/ILogSerializer.h"
#include "platform/core/time/Seconds.h"

#include <atomic>
#include <memory>
#include <vector>

namespace parvelo::reliability {

/// Sends the stored entries batch by batch: with a long pause after an accepted batch, and with a
/// growing one after a failure. It rests once it finds the store empty. Must be owned by a `shared_ptr`.
class LogSendScheduler : public std::enable_shared_from_this<LogSendScheduler> {
public:
    struct Timing {
        /// The pause after an accepted batch.
        Seconds initialDelay;
        /// The pause before the very first run.
        Seconds initialSendingInterval;
    };

    LogSendScheduler(BatchChannel channel, Timing timing, std::shared_ptr<const ILogSerializer> logsSerializer);

    /// Starts the loop, unless it is under way.
    void requestLogsSending();

private:
    void scheduleRun();
    void run();
    void send(const std::vector<LogContainer>& logs, const VeskClientParameters& parameters);
    void handleOutcome(const Result<void>& outcome);
    void backOff(const Error& error);
    void resetPauses();

    const BatchChannel m_channel;
    const Seconds m_initialDelay;
    const std::shared_ptr<const ILogSerializer> m_logsSerializer;
    /// True from a request until the loop rests; only the loop's current step touches the pauses meanwhile.
    std::atomic<bool> m_logsRequested = false;
    Seconds m_sendingInterval;
    Seconds m_retrySendingTime;
};

} // namespace parvelo::reliability
