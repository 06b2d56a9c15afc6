#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class FeatureAdapterErrorCode { invalidValue };

[[nodiscard]] WireNames<FeatureAdapterErrorCode> wireNames(FeatureAdapterErrorCode);

/// A toggle was set from a text that has no UTF-8 form.
class FeatureAdapterError final : public BaseError<FeatureAdapterErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
