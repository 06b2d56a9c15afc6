/*
 * Separates `PrintAnalytics` from the place where its output goes, with one method that takes an
 * event's name and its optional parameters.
 */
#pragma once

#include "kits/reliability/analytics/AnalyticsParameter.h"

#include <QString>
#include <optional>

namespace parvelo::reliability {

/// Where `PrintAnalytics` writes its events.
class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;

    virtual void log(const QString& event, const std::optional<AnalyticsParameters>& parameters) = 0;
};

} // namespace parvelo::reliability
