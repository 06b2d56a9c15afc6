/*
 * Passes each event unchanged to the logger taken from the configuration, which must therefore not
 * be null.
 */
#include "kits/reliability/analytics/systems/PrintAnalytics.h"

#include <utility>

namespace parvelo::reliability {

PrintAnalytics::PrintAnalytics(PrintAnalyticsConfiguration configuration)
    : m_logger(std::move(configuration.logger))
{
}

void PrintAnalytics::logEvent(const QString& name, const std::optional<AnalyticsParameters>& parameters)
{
    m_logger->log(name, parameters);
}

} // namespace parvelo::reliability
