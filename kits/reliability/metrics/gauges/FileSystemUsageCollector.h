#pragma once

#include "kits/reliability/metrics/gauges/GaugeSetup.h"

namespace parvelo::reliability {

/// Reports how much room the application and its files take.
struct FileSystemUsageCollector {
    GaugeSetup setup;
    QString mainDirectory;
    QString temporaryDirectory;
    QString applicationPath;

    /// Walks the folders on the caller's thread. If one cannot be measured, that is logged and nothing is reported.
    void collect() const;
};

} // namespace parvelo::reliability
