/*
 * Pairs each code of the two gauge errors with its text.
 */
#include "kits/reliability/metrics/gauges/GaugeErrors.h"

namespace parvelo::reliability {

// The argument's value is ignored; its type alone picks the overload.
WireNames<RAMUsageCollectorErrorCode> wireNames(RAMUsageCollectorErrorCode)
{
    return {{RAMUsageCollectorErrorCode::ramGaugeFailed, "ramGaugeFailed"}};
}

WireNames<FileSystemUsageCollectorErrorCode> wireNames(FileSystemUsageCollectorErrorCode)
{
    using enum FileSystemUsageCollectorErrorCode;
    // A code added to the enum also needs a row here to have a name.
    return {
        {failedToCalculateMainDirSize, "failedToCalculateMainDirSize"},
        {failedToCalculateTempDirSize, "failedToCalculateTempDirSize"},
        {failedToCalculateDirSize, "failedToCalculateDirSize"},
    };
}

} // namespace parvelo::reliability
