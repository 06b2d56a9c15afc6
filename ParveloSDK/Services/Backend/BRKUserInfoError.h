#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class BRKUserInfoErrorCode { noAccessToken = 1, noAuthorization, authorizationError, networking, wrongResponse };

[[nodiscard]] WireNames<BRKUserInfoErrorCode> wireNames(BRKUserInfoErrorCode);

class BRKUserInfoError final : public ParveloBaseError<BRKUserInfoErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "UIE"; }
};

} // namespace parvelo
