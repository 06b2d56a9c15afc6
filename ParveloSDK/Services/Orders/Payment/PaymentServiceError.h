#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class PaymentServiceErrorCode { confirmPaymentFailed = 1 };

[[nodiscard]] inline WireNames<PaymentServiceErrorCode> wireNames(PaymentServiceErrorCode)
{
    return {{PaymentServiceErrorCode::confirmPaymentFailed, "confirmPaymentFailed"}};
}

/// For callers that have to report a confirmation as an error; the service itself answers with outcomes.
class PaymentServiceError final : public ParveloBaseError<PaymentServiceErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "PS"; }
};

} // namespace parvelo
