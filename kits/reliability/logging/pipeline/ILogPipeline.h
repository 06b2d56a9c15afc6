#pragma once

#include "kits/reliability/logging/outputs/ILogOutput.h"
#include "kits/reliability/logging/pipeline/ILogEntryProcessor.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace parvelo::reliability {

/// The form in which an output is handed to a pipeline.
struct LogOutputWrapper {
    std::shared_ptr<ILogOutput> output;
};

/// Receives the processor that a pipeline has built, usually to add it to the logger.
using ProcessorCompletion = std::function<void(std::shared_ptr<ILogEntryProcessor>)>;

/// A short-lived builder of one processor.
class ILogPipeline {
public:
    virtual ~ILogPipeline() = default;

    virtual ILogPipeline& level(Log::Level level) = 0;
    virtual ILogPipeline& tags(std::optional<QStringList> tags) = 0;
    /// Replaces the outputs given before.
    virtual ILogPipeline& outputs(const std::vector<LogOutputWrapper>& wrappers) = 0;
    virtual void build() = 0;
};

} // namespace parvelo::reliability
