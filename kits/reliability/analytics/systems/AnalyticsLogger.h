#pragma once

#include "kits/reliability/analytics/systems/IAnalyticsLogger.h"

namespace parvelo::reliability {

/// Writes each event as a debug line of the kit's log, with its parameters in the message and as metadata.
class AnalyticsLogger final : public IAnalyticsLogger {
public:
    void log(const QString& event, const std::optional<AnalyticsParameters>& parameters) override;
};

} // namespace parvelo::reliability
