#pragma once

#include "kits/reliability/logging/LogEntry.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace parvelo::reliability {

class ILogEntryFilter {
public:
    virtual ~ILogEntryFilter() = default;

    [[nodiscard]] virtual bool shouldProcess(const LogEntry& entry) const = 0;
};

using LogEntryFilters = std::vector<std::shared_ptr<const ILogEntryFilter>>;

/// Asks the filters in order, up to the first that refuses.
[[nodiscard]] inline bool passesAll(const LogEntryFilters& filters, const LogEntry& entry)
{
    return std::ranges::all_of(filters, [&](const auto& filter) { return filter->shouldProcess(entry); });
}

} // namespace parvelo::reliability
