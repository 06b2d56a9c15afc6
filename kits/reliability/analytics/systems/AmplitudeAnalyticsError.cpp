/*
 * Spells the one error code by name; a new case of the enum needs its entry here.
 */
#include "kits/reliability/analytics/systems/AmplitudeAnalyticsError.h"

namespace parvelo::reliability {

WireNames<AmplitudeAnalyticsErrorCode> wireNames(AmplitudeAnalyticsErrorCode)
{
    return {{AmplitudeAnalyticsErrorCode::failedToResolveURL, "failedToResolveURL"}};
}

} // namespace parvelo::reliability
