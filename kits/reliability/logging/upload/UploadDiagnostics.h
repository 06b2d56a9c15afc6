#pragma once

#include "kits/reliability/logging/Log.h"
#include "kits/reliability/logging/LogSite.h"

#include <QString>

#include <optional>
#include <source_location>

namespace parvelo::reliability {

inline constexpr char noLogsToSend[] = "no logs to send";

/// A debug line of the log upload about itself, prefixed with "[Vesk] ".
void logUploadDiagnostic(const QString& message, std::optional<LogMetadata> metadata = std::nullopt,
                         LogSite site = std::source_location::current());

} // namespace parvelo::reliability
