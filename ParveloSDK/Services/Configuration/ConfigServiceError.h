#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class ConfigServiceErrorCode {
    /// The download failed and there is no earlier copy.
    receivingConfigFailed = 1,
    configRequestFailed,
};

[[nodiscard]] WireNames<ConfigServiceErrorCode> wireNames(ConfigServiceErrorCode);

class ConfigServiceError final : public ParveloBaseError<ConfigServiceErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "CONS"; }
};

} // namespace parvelo
