#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class AcquiringFacadeErrorCode {
    /// Any failure but the two below, a payment that could not be started included.
    paymentControllerFailed = 0,
    /// The payment ended neither authorised nor confirmed.
    unsuccessfulPaymentControllerStatus,
    noMoney,
};

[[nodiscard]] WireNames<AcquiringFacadeErrorCode> wireNames(AcquiringFacadeErrorCode);

class AcquiringFacadeError final : public ParveloBaseError<AcquiringFacadeErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "AF"; }
};

} // namespace parvelo
