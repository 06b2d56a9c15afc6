/*
 * Runs filters and outputs on the calling thread, in the order given. Without filters every entry
 * passes; without outputs a passing entry goes nowhere.
 */
#include "kits/reliability/logging/pipeline/LogEntryProcessor.h"

#include <utility>

namespace parvelo::reliability {

LogEntryProcessor::LogEntryProcessor(LogOutputs outputs, LogEntryFilters filters)
    : m_outputs(std::move(outputs))
    , m_filters(std::move(filters))
{
}

void LogEntryProcessor::process(const LogEntry& entry)
{
    if (!passesAll(m_filters, entry)) {
        return;
    }
    for (const auto& output : m_outputs) {
        output->write(entry);
    }
}

} // namespace parvelo::reliability
