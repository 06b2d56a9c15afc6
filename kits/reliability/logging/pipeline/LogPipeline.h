/*
 * Declares a builder whose settings start at their widest, so a caller names only what it wants to
 * narrow, besides the outputs.
 */
#pragma once

#include "kits/reliability/logging/pipeline/ILogEntryProcessorFactory.h"
#include "kits/reliability/logging/pipeline/ILogPipeline.h"

namespace parvelo::reliability {

/// Builds a processor with its factory: `LogPipeline(add, factory).level(info).outputs({{output}}).build()`.
class LogPipeline final : public ILogPipeline {
public:
    LogPipeline(ProcessorCompletion completion, std::shared_ptr<const ILogEntryProcessorFactory> processorFactory);

    // The setters return LogPipeline& rather than the interface's type, so a chain keeps the
    // concrete class.
    LogPipeline& level(Log::Level level) override;
    LogPipeline& tags(std::optional<QStringList> tags) override;
    LogPipeline& outputs(const std::vector<LogOutputWrapper>& wrappers) override;
    void build() override;

private:
    ProcessorCompletion m_completion;
    std::shared_ptr<const ILogEntryProcessorFactory> m_processorFactory;
    // Debug has the largest number, so a level filter set to it passes all levels.
    Log::Level m_level = Log::defaultLevel;
    std::optional<QStringList> m_tags = Log::defaultTags;
    // Stays empty until outputs() is called.
    LogOutputs m_outputs;
};

} // namespace parvelo::reliability
