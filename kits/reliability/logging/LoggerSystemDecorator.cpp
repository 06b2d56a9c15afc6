#include "kits/reliability/logging/LoggerSystemDecorator.h"

#include <utility>

namespace parvelo::reliability {

LoggerSystemDecorator::LoggerSystemDecorator(std::shared_ptr<ILogger> logger, QString system)
    : m_logger(std::move(logger))
    , m_system(std::move(system))
{
}

void LoggerSystemDecorator::log(LogCall call)
{
    // The explicit QVariant makes the whole list a single element: {"a", 1} becomes {{"a", 1}}.
    call.items = QVariantList{QVariant(call.items)};
    call.metadata = metadata(call.metadata);
    m_logger->log(std::move(call));
}

LogMetadata LoggerSystemDecorator::metadata(const std::optional<LogMetadata>& adding) const
{
    LogMetadata stamped = adding.value_or(LogMetadata());
    // Replaces a system name that the caller set. When decorators are nested, the inner one stamps
    // last, so its name wins.
    stamped.insert(Log::systemKey, m_system);
    return stamped;
}

} // namespace parvelo::reliability
