#pragma once

#include "ParveloSDK/Services/Errors/ParveloBaseError.h"

namespace parvelo {

enum class PaymentProgressPresenterErrorCode {
    /// The order could not be read again before paying.
    resumeFailed = 1,
    /// The order is not ready to be paid.
    incorrectOrderStage,
    paymentFailed,
    /// The backend could not be told that the payment failed.
    paymentFailedFillFailed,
    /// The order could not be read again before telling it once more.
    paymentFailedResumeFailed,
    /// The payment's record could not be written where it outlives the process, so the payment did not start.
    paymentNotRecorded,
};

[[nodiscard]] WireNames<PaymentProgressPresenterErrorCode> wireNames(PaymentProgressPresenterErrorCode);

class PaymentProgressPresenterError final : public ParveloBaseError<PaymentProgressPresenterErrorCode> {
public:
    using ParveloBaseError::ParveloBaseError;

    [[nodiscard]] QString prefix() const override { return "PPP"; }
};

} // namespace parvelo
