/*
 * Logs a debug message for a trace destroyed before it was stopped, outside the template so that
 * Trace.h needs no logger.
 */
#include "kits/reliability/metrics/traces/Trace.h"

#include "kits/reliability/logging/KitLogger.h"

namespace parvelo::reliability {

void logTraceDestroyedWhileRunning(const QString& name)
{
    kitLogger()->log({"Trace " + name + " deallocated while running"}, Log::Level::debug, std::nullopt, std::nullopt,
                     LogSite::named("deinit"));
}

} // namespace parvelo::reliability
