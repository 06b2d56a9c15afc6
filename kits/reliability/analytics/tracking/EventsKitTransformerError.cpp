/*
 * Spells the one code of the transformer's error, so that descriptions show a name, not a number.
 */
#include "kits/reliability/analytics/tracking/EventsKitTransformerError.h"

namespace parvelo::reliability {

WireNames<EventsKitTransformerErrorCode> wireNames(EventsKitTransformerErrorCode)
{
    return {{EventsKitTransformerErrorCode::unexpectedEventVersion, "unexpectedEventVersion"}};
}

} // namespace parvelo::reliability
