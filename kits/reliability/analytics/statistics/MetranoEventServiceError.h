/*
 * Defines the errors of the statistics service, pairing a code with the underlying error. The
 * service logs them instead of returning them to its caller.
 */
#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class MetranoEventServiceErrorCode { failedToLogEvent, failedToSentEvents };

[[nodiscard]] WireNames<MetranoEventServiceErrorCode> wireNames(MetranoEventServiceErrorCode);

class MetranoEventServiceError final : public BaseError<MetranoEventServiceErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
