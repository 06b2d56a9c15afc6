/*
 * Declares toggle errors of two kinds. Plain enums are errors by themselves and are described by
 * `errorInfo`; the `...ErrorCode` enums are wrapped in `BaseError` classes and named by
 * `wireNames`.
 */
#pragma once

#include "kits/reliability/errors/BaseError.h"

namespace parvelo::reliability {

enum class ConvertionError { valueTypeMismatch };
enum class FeatureCacheError { emptyCache };
enum class ResolutionStrategyError { toggleNotFound };

// The overload is chosen by the enum's type, so a further plain error enum needs one of its own.
[[nodiscard]] ErrorInfo errorInfo(ConvertionError error);
[[nodiscard]] ErrorInfo errorInfo(FeatureCacheError error);
[[nodiscard]] ErrorInfo errorInfo(ResolutionStrategyError error);

enum class FeatureResolutionErrorCode { decodingFailed };
enum class FeatureContextErrorCode { failedResolveFeatureSync, failedResolveFeatureAsync };

[[nodiscard]] WireNames<FeatureResolutionErrorCode> wireNames(FeatureResolutionErrorCode);
[[nodiscard]] WireNames<FeatureContextErrorCode> wireNames(FeatureContextErrorCode);

/// A value from the toggles service is not of its toggle's type.
class FeatureResolutionError final : public BaseError<FeatureResolutionErrorCode> {
public:
    using BaseError::BaseError;
};

class FeatureContextError final : public BaseError<FeatureContextErrorCode> {
public:
    using BaseError::BaseError;
};

} // namespace parvelo::reliability
