/*
 * Passes the upload code's own messages to the kit's logger, at debug level and under the kit's
 * tag.
 */
#include "kits/reliability/logging/upload/UploadDiagnostics.h"

#include "kits/reliability/logging/KitLogger.h"

#include <utility>

namespace parvelo::reliability {

void logUploadDiagnostic(const QString& message, std::optional<LogMetadata> metadata, LogSite site)
{
    kitLogger()->log({"[Vesk] " + message}, Log::Level::debug, reliabilityKitTag, std::move(metadata), std::move(site));
}

} // namespace parvelo::reliability
