/*
 * Collects settings through chained setters, then build() has the factory make a processor and
 * hands it to the completion.
 */
#include "kits/reliability/logging/pipeline/LogPipeline.h"

#include "platform/core/Callback.h"

#include <utility>

namespace parvelo::reliability {

LogPipeline::LogPipeline(ProcessorCompletion completion,
                         std::shared_ptr<const ILogEntryProcessorFactory> processorFactory)
    : m_completion(std::move(completion))
    , m_processorFactory(std::move(processorFactory))
{
}

LogPipeline& LogPipeline::level(Log::Level level)
{
    m_level = level;
    return *this;
}

LogPipeline& LogPipeline::tags(std::optional<QStringList> tags)
{
    m_tags = std::move(tags);
    return *this;
}

LogPipeline& LogPipeline::outputs(const std::vector<LogOutputWrapper>& wrappers)
{
    m_outputs.clear();
    for (const LogOutputWrapper& wrapper : wrappers) {
        m_outputs.push_back(wrapper.output);
    }
    return *this;
}

void LogPipeline::build()
{
    // Passes copies of the settings, so a second build() makes another processor from the same
    // ones. The factory is called even if no completion is set, so it must not be null.
    callIfSet(m_completion, m_processorFactory->makeProcessor(m_level, m_tags, m_outputs));
}

} // namespace parvelo::reliability
