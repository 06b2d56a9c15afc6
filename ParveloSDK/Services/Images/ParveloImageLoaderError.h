/*
 * Defines how loading an image can fail, as a product error that can wrap the network failure
 * beneath it.
 */
#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class ParveloImageLoaderErrorCode {
    // The numbers go into the chain code, where parsingFailed shows as "PIL3", so inserting a case
    // would change the codes that follow.
    invalidUrl = 1,
    loadFailed,
    /// The answer is not an image.
    parsingFailed,
};

[[nodiscard]] WireNames<ParveloImageLoaderErrorCode> wireNames(ParveloImageLoaderErrorCode);

class ParveloImageLoaderError final : public ParveloBaseError<ParveloImageLoaderErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "PIL"; }
};

} // namespace parvelo
