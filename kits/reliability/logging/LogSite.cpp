#include "kits/reliability/logging/LogSite.h"

#include <utility>

namespace parvelo::reliability {

LogSite::LogSite(const std::source_location& location)
    : file(QString::fromUtf8(location.file_name()))
    , line(location.line())
    , function(QString::fromUtf8(location.function_name()))
{
}

LogSite LogSite::named(QString function, const std::source_location& location)
{
    LogSite site(location);
    site.function = std::move(function);
    return site;
}

} // namespace parvelo::reliability
