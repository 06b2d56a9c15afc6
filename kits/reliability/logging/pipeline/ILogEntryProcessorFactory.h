#pragma once

#include "kits/reliability/logging/outputs/ILogOutput.h"
#include "kits/reliability/logging/pipeline/ILogEntryProcessor.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace parvelo::reliability {

class ILogEntryProcessorFactory {
public:
    virtual ~ILogEntryProcessorFactory() = default;

    /// Without `tags` every tag passes; with an empty list none does.
    [[nodiscard]] virtual std::shared_ptr<ILogEntryProcessor>
    makeProcessor(Log::Level level, const std::optional<QStringList>& tags, LogOutputs outputs) const = 0;
};

} // namespace parvelo::reliability
