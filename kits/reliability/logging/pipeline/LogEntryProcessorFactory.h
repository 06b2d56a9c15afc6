#pragma once

#include "kits/reliability/logging/pipeline/ILogEntryProcessorFactory.h"

namespace parvelo::reliability {

/// Builds the standard processor: a level filter, then a tag filter if there are tags.
class LogEntryProcessorFactory final : public ILogEntryProcessorFactory {
public:
    [[nodiscard]] std::shared_ptr<ILogEntryProcessor>
    makeProcessor(Log::Level level, const std::optional<QStringList>& tags, LogOutputs outputs) const override;
};

} // namespace parvelo::reliability
