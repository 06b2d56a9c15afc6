#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class LogsStorageV2ErrorCode { failedToSaveLogEntry, failedToGetLogsFromCache, failedToRemoveLogsFromCache };

[[nodiscard]] WireNames<LogsStorageV2ErrorCode> wireNames(LogsStorageV2ErrorCode);

/// Names the operation of the log store that failed.
class LogsStorageV2Error final : public BaseError<LogsStorageV2ErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
