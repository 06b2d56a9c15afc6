#pragma once

#include "kits/reliability/logging/outputs/ILogOutput.h"
#include "kits/reliability/logging/storage/ILogsStorage.h"
#include "kits/reliability/logging/upload/ILogSender.h"
#include "kits/reliability/logging/upload/IVeskParametersProvider.h"
#include "platform/core/time/Seconds.h"

#include <memory>

namespace parvelo::reliability {

class LogPollingJob;
class LogSendScheduler;

/// Carries entries to the log-collection service: `write` only stores them, and a loop that starts with
/// the output sends what is stored. The toggle `schedulerForVeskOutput` chooses the loop, once.
class VeskOutput final : public ILogOutput {
public:
    struct Configuration {
        Seconds silenceInterval;
        /// The pause before the first run.
        Seconds pollingInterval;
        int batchSize = 0;
        int cacheSize = 0;
    };

    VeskOutput(const Configuration& configuration, std::shared_ptr<ILogSender> sender,
               std::shared_ptr<ILogsStorage> storage, std::shared_ptr<IVeskParametersProvider> parametersProvider);

    /// The entry is stored even if the output is released right afterwards.
    void write(const LogEntry& entry) override;

private:
    std::shared_ptr<ILogsStorage> m_storage;
    std::shared_ptr<LogSendScheduler> m_logSendScheduler;
    std::shared_ptr<LogPollingJob> m_pollingJob;
};

} // namespace parvelo::reliability
