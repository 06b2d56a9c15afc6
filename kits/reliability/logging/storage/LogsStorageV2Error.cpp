/*
 * Pairs each failure code of the log store with its text, spelled like the enumerator; a new code
 * needs its own row.
 */
#include "kits/reliability/logging/storage/LogsStorageV2Error.h"

namespace parvelo::reliability {

WireNames<LogsStorageV2ErrorCode> wireNames(LogsStorageV2ErrorCode)
{
    using enum LogsStorageV2ErrorCode;
    return {
        {failedToSaveLogEntry, "failedToSaveLogEntry"},
        {failedToGetLogsFromCache, "failedToGetLogsFromCache"},
        {failedToRemoveLogsFromCache, "failedToRemoveLogsFromCache"},
    };
}

} // namespace parvelo::reliability
