#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class AmplitudeAnalyticsErrorCode { failedToResolveURL };

[[nodiscard]] WireNames<AmplitudeAnalyticsErrorCode> wireNames(AmplitudeAnalyticsErrorCode);

/// No client of the product-analytics service could be had for a configuration.
class AmplitudeAnalyticsError final : public BaseError<AmplitudeAnalyticsErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
