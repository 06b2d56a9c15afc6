#pragma once

#include "kits/reliability/logging/filters/ILogEntryFilter.h"

namespace parvelo::reliability {

/// Passes entries that are at least as severe as its level.
class LogLevelFilter final : public ILogEntryFilter {
public:
    explicit LogLevelFilter(Log::Level minLevel)
        : m_minLevel(minLevel)
    {
    }

    [[nodiscard]] bool shouldProcess(const LogEntry& entry) const override { return entry.level <= m_minLevel; }

private:
    Log::Level m_minLevel;
};

} // namespace parvelo::reliability
