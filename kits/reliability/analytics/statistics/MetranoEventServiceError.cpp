/*
 * Gives the statistics service's error codes their texts; the unnamed argument only selects the
 * overload by its type.
 */
#include "kits/reliability/analytics/statistics/MetranoEventServiceError.h"

namespace parvelo::reliability {

WireNames<MetranoEventServiceErrorCode> wireNames(MetranoEventServiceErrorCode)
{
    using enum MetranoEventServiceErrorCode;
    return {{failedToLogEvent, "failedToLogEvent"}, {failedToSentEvents, "failedToSentEvents"}};
}

} // namespace parvelo::reliability
