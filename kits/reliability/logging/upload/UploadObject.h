#pragma once

#include "kits/reliability/logging/LogEntry.h"
#include "kits/reliability/logging/upload/VeskClientParameters.h"

#include <QDateTime>
#include <QVariantMap>

#include <vector>

namespace parvelo::reliability {

/// What the log-collection service receives of one entry.
using UploadObject = QVariantMap;
using LogBatch = std::vector<UploadObject>;

/// Of an ISO 8601 time.
enum class TimePrecision { seconds, milliseconds };

/// The entry's own keys win over its metadata, and both over the client's parameters; "clientTimestamp"
/// wins over all. The entry's place in the source and its thread are not sent.
[[nodiscard]] UploadObject uploadObject(const LogEntry& entry, const VeskClientParameters& client,
                                        const QDateTime& clientTime, TimePrecision precision);

} // namespace parvelo::reliability
