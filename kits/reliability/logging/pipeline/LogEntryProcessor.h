#pragma once

#include "kits/reliability/logging/filters/ILogEntryFilter.h"
#include "kits/reliability/logging/outputs/ILogOutput.h"
#include "kits/reliability/logging/pipeline/ILogEntryProcessor.h"

namespace parvelo::reliability {

/// Writes the entries that pass all its filters to all its outputs.
class LogEntryProcessor final : public ILogEntryProcessor {
public:
    LogEntryProcessor(LogOutputs outputs, LogEntryFilters filters);

    void process(const LogEntry& entry) override;

private:
    LogOutputs m_outputs;
    LogEntryFilters m_filters;
};

} // namespace parvelo::reliability
