#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressPresenterError.h"

namespace parvelo {

WireNames<PaymentProgressPresenterErrorCode> wireNames(PaymentProgressPresenterErrorCode)
{
    using enum PaymentProgressPresenterErrorCode;
    return {
        {resumeFailed, "resumeFailed"},
        {incorrectOrderStage, "incorrectOrderStage"},
        {paymentFailed, "paymentFailed"},
        {paymentFailedFillFailed, "paymentFailedFillFailed"},
        {paymentFailedResumeFailed, "paymentFailedResumeFailed"},
        {paymentNotRecorded, "paymentNotRecorded"},
    };
}

} // namespace parvelo
