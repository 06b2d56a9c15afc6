/*
 * Builds a debug message from the event's name and hands it to the kit's logger.
 */
#include "kits/reliability/analytics/systems/AnalyticsLogger.h"

#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/values/ValueText.h"

namespace parvelo::reliability {

void AnalyticsLogger::log(const QString& event, const std::optional<AnalyticsParameters>& parameters)
{
    QString message = event;
    std::optional<LogMetadata> metadata;
    if (parameters) {
        // The message text is made from the same map that goes out as metadata, so the two agree.
        // Without parameters there is neither arrow nor metadata.
        metadata = Json(*parameters).toVariant().toMap();
        message += "  →  " + valueText(*metadata);
    }
    kitLogger()->log({message}, Log::Level::debug, "DebugAnalytics", metadata, LogSite::named("log(event:with:)"));
}

} // namespace parvelo::reliability
