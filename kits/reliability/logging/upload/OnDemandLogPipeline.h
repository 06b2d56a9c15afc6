/*
 * Gathers what an on-demand processor needs and delivers the finished object to a callback. What
 * has no default goes into the constructor. The chained setters are optional, may come in any
 * order before build(), and replace the value of an earlier call rather than add to it.
 */
#pragma once

#include "kits/reliability/logging/filters/ILogEntryFilter.h"
#include "kits/reliability/logging/upload/OnDemandLogProcessor.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace parvelo::reliability {

/// A short-lived builder of an `OnDemandLogProcessor`.
class OnDemandLogPipeline {
public:
    using BuildCompletion = std::function<void(std::shared_ptr<OnDemandLogProcessor>)>;

    // The channel serves twice: the scheduler takes it whole, and the processor takes its queue
    // and storage.
    struct SendingParameters {
        BatchChannel channel;
        LogSendScheduler::Timing timing;
        std::shared_ptr<IVeskParametersProvider> parametersProvider;
    };

    OnDemandLogPipeline(BuildCompletion completion, SendingParameters sendingParameters);

    OnDemandLogPipeline& level(Log::Level level);
    OnDemandLogPipeline& excludedTags(QStringList tags);
    /// These are asked after the level and the tags.
    OnDemandLogPipeline& filters(LogEntryFilters filters);
    void build();

private:
    BuildCompletion m_completion;
    SendingParameters m_sendingParameters;
    Log::Level m_level = Log::defaultLevel;
    QStringList m_excludedTags;
    LogEntryFilters m_filters;
};

} // namespace parvelo::reliability
