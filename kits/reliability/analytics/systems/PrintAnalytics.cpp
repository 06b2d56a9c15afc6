#include "kits/reliability/analytics/systems/PrintAnalytics.h"

#include "kits/reliability/values/ValueText.h"

#include <utility>

namespace parvelo::reliability {

PrintAnalytics::PrintAnalytics(std::shared_ptr<ILogger> logger)
    : m_logger(std::move(logger))
{
}

void PrintAnalytics::logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters)
{
    QString message = name;
    std::optional<LogMetadata> metadata;
    if (parameters) {
        metadata = Json(*parameters).toVariant().toMap();
        message += "  →  " + valueText(*metadata);
    }
    m_logger->log({message}, Log::Level::debug, "DebugAnalytics", metadata, LogSite::named("log(event:with:)"));
}

} // namespace parvelo::reliability
