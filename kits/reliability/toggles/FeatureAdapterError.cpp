/*
 * Names the adapter's one error code; the argument only selects the overload.
 */
#include "kits/reliability/toggles/FeatureAdapterError.h"

namespace parvelo::reliability {

WireNames<FeatureAdapterErrorCode> wireNames(FeatureAdapterErrorCode)
{
    return {{FeatureAdapterErrorCode::invalidValue, "invalidValue"}};
}

} // namespace parvelo::reliability
