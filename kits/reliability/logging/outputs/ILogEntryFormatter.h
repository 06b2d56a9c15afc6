#pragma once

#include "kits/reliability/logging/LogEntry.h"

#include <QString>

namespace parvelo::reliability {

/// Writes an entry for a person to read.
class ILogEntryFormatter {
public:
    virtual ~ILogEntryFormatter() = default;

    [[nodiscard]] virtual QString format(const LogEntry& entry) const = 0;
};

} // namespace parvelo::reliability
