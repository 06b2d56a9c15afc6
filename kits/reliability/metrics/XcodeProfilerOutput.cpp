/*
 * Writes each logged event and each stopped trace as one debug line, so nothing is printed while
 * the category's debug level is off.
 */
#include "kits/reliability/metrics/XcodeProfilerOutput.h"

namespace parvelo::reliability {

XcodeProfilerOutput::XcodeProfilerOutput(const QString& subsystem, const QString& category)
    : m_logName((subsystem + '.' + category).toUtf8())
    , m_log(m_logName.constData())
{
}

void XcodeProfilerOutput::log(const BasicEvent& metric)
{
    signpost("event", metric);
}

void XcodeProfilerOutput::traceDidStop(const ITrace& trace, Seconds)
{
    signpost("end", trace.event());
}

void XcodeProfilerOutput::signpost(const char* kind, const BasicEvent& metric) const
{
    // A stopped trace named load without a tag prints as: end load untagged.
    qCDebug(m_log).noquote() << kind << metric.name << metric.tag.value_or("untagged");
}

} // namespace parvelo::reliability
