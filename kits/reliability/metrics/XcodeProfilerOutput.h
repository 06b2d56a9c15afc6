#pragma once

#include "kits/reliability/metrics/IMetricsOutput.h"
#include "kits/reliability/metrics/traces/TraceDelegate.h"

#include <QByteArray>
#include <QLoggingCategory>

namespace parvelo::reliability {

/// Leaves profiling marks, as debug messages of the Qt logging category "<subsystem>.<category>".
class XcodeProfilerOutput final : public IMetricsOutput, public TraceDelegate {
public:
    XcodeProfilerOutput(const QString& subsystem, const QString& category);

    void log(const BasicEvent& metric) override;
    void traceDidStop(const ITrace& trace, Seconds time) override;

private:
    void signpost(const char* kind, const BasicEvent& metric) const;

    /// The category only points to its name.
    const QByteArray m_logName;
    const QLoggingCategory m_log;
};

} // namespace parvelo::reliability
