/*
 * Gives the toggle errors their reported identity: plain enums become a domain and a number
 * through `errorInfo`, while the codes used with `BaseError` get names through `wireNames`.
 */
#include "kits/reliability/toggles/FeatureErrors.h"

#include <utility>

namespace parvelo::reliability {

ErrorInfo errorInfo(ConvertionError error)
{
    // The number is the enumerator's position, here 0, so inserting one before it would change the
    // reported code.
    return {.domain = "ConvertionError", .code = std::to_underlying(error)};
}

ErrorInfo errorInfo(FeatureCacheError error)
{
    return {.domain = "FeatureCacheError", .code = std::to_underlying(error)};
}

ErrorInfo errorInfo(ResolutionStrategyError error)
{
    return {.domain = "ResolutionStrategyError", .code = std::to_underlying(error)};
}

WireNames<FeatureResolutionErrorCode> wireNames(FeatureResolutionErrorCode)
{
    return {{FeatureResolutionErrorCode::decodingFailed, "decodingFailed"}};
}

WireNames<FeatureContextErrorCode> wireNames(FeatureContextErrorCode)
{
    using enum FeatureContextErrorCode;
    return {{failedResolveFeatureSync, "failedResolveFeatureSync"},
            {failedResolveFeatureAsync, "failedResolveFeatureAsync"}};
}

} // namespace parvelo::reliability
