/*
 * Joins an event, its number and the environment into the record to be stored, under a session
 * shared by the whole process.
 */
#include "kits/reliability/analytics/statistics/MetricsSession.h"

#include "platform/core/encoding/Uuid.h"
#include "platform/core/time/Clock.h"

namespace parvelo::reliability {

const MetricsSession& MetricsSession::ofProcess()
{
    // A static local is initialised once, even when threads race to it, so every event carries the
    // same session id and start time.
    static const MetricsSession session{makeUuidString(), Clock::current()->now().toMSecsSinceEpoch()};
    return session;
}

Result<AnyMetric> MetricsSession::metric(const BasicEvent& event, std::int64_t sequence,
                                         const ReliabilityEnv& environment) const
{
    // Only a merge needs an object here. Without project parameters any JSON value passes, though
    // EventMO later accepts just objects and arrays.
    if (event.projectParameters && !event.parameters.asObject())
        return std::unexpected(Error("JSONError", 1, "The project parameters can only be merged into an object."));

    // The upload time is not set and so keeps `notUploaded`. Seconds become whole milliseconds by
    // cutting off the rest: 1700000000.25 gives 1700000000250.
    return AnyMetric{
        .name = event.name,
        .project = event.project,
        .parameters = event.projectParameters ? event.parameters.merged(*event.projectParameters) : event.parameters,
        .clientParameters =
            {
                .deviceId = environment.newDeviceId.value_or(environment.deviceId).toLower(),
                .ssoId = environment.ssoId,
                .sessionId = id,
                .sessionStartTime = startTime,
                .client = environment.origin + "_ios",
                .clientVersion = environment.appVersion,
            },
        .eventParameters =
            {
                .uuid = event.uuid.toLower(),
                .sequence = sequence,
                .clientEventTimestamp = static_cast<std::int64_t>(event.timestamp * 1000),
            },
    };
}

} // namespace parvelo::reliability
