/*
 * Collects settings through chained setters and turns them into a ready processor in build(),
 * which passes the result to the completion instead of returning it. The filters, the serializer
 * and the scheduler are created there. The processor gets its queue and storage from the same
 * channel that the scheduler gets.
 */
#include "kits/reliability/logging/upload/OnDemandLogPipeline.h"

#include "kits/reliability/logging/filters/LogLevelFilter.h"
#include "kits/reliability/logging/filters/TagsExclusionFilter.h"
#include "kits/reliability/logging/upload/LogSerializer.h"
#include "platform/core/Callback.h"

#include <utility>

namespace parvelo::reliability {

OnDemandLogPipeline::OnDemandLogPipeline(BuildCompletion completion, SendingParameters sendingParameters)
    : m_completion(std::move(completion))
    , m_sendingParameters(std::move(sendingParameters))
{
}

OnDemandLogPipeline& OnDemandLogPipeline::level(Log::Level level)
{
    m_level = level;
    return *this;
}

OnDemandLogPipeline& OnDemandLogPipeline::excludedTags(QStringList tags)
{
    m_excludedTags = std::move(tags);
    return *this;
}

OnDemandLogPipeline& OnDemandLogPipeline::filters(LogEntryFilters filters)
{
    m_filters = std::move(filters);
    return *this;
}

void OnDemandLogPipeline::build()
{
    // The level and tag filters are present even if their setters were never called. The caller's
    // own filters are appended, so they stay behind these two.
    LogEntryFilters filters{std::make_shared<LogLevelFilter>(m_level),
                            std::make_shared<TagsExclusionFilter>(m_excludedTags)};
    filters.insert(filters.end(), m_filters.begin(), m_filters.end());

    // The names refer to the member and nothing is moved out of it, so another build() would make
    // a second processor with a scheduler of its own.
    const auto& [channel, timing, parametersProvider] = m_sendingParameters;
    const auto scheduler =
        std::make_shared<LogSendScheduler>(channel, timing, std::make_shared<LogSerializer>(parametersProvider));
    callIfSet(m_completion, std::make_shared<OnDemandLogProcessor>(channel.queue, filters, channel.storage, scheduler));
}

} // namespace parvelo::reliability
