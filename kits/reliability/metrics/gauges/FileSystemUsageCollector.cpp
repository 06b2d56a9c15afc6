/*
 * Measures two folders and the application, and reports them as one record in which the folders
 * are summed.
 */
#include "kits/reliability/metrics/gauges/FileSystemUsageCollector.h"

#include "kits/reliability/logging/KitLogger.h"
#include "kits/reliability/metrics/gauges/GaugeErrors.h"
#include "kits/reliability/metrics/gauges/GaugeParameters.h"

namespace parvelo::reliability {

void FileSystemUsageCollector::collect() const
{
    using enum FileSystemUsageCollectorErrorCode;
    const auto measure = [this](const QString& path, FileSystemUsageCollectorErrorCode failure) {
        const auto size = setup.resourcesUsageProvider->size(path);
        if (!size)
            kitLogger()->logError(FileSystemUsageCollectorError(failure), reliabilityKitTag);
        return size;
    };

    // All three are measured before any result is checked, so one run logs every path that fails.
    const auto mainSize = measure(mainDirectory, failedToCalculateMainDirSize);
    const auto temporarySize = measure(temporaryDirectory, failedToCalculateTempDirSize);
    const auto appSize = measure(applicationPath, failedToCalculateDirSize);
    // Folders of 300 and 200 bytes and an application of 1000 give a filesSize of 500 and an
    // appSize of 1000.
    if (mainSize && temporarySize && appSize)
        setup.report(FSParameters{.filesSize = *mainSize + *temporarySize, .appSize = *appSize});
}

} // namespace parvelo::reliability
