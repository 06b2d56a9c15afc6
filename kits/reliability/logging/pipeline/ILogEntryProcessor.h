#pragma once

#include "kits/reliability/logging/LogEntry.h"

namespace parvelo::reliability {

/// Receives every entry of the logger, on the thread that logged it.
class ILogEntryProcessor {
public:
    virtual ~ILogEntryProcessor() = default;

    virtual void process(const LogEntry& entry) = 0;
};

} // namespace parvelo::reliability
