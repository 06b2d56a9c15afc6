#include "ParveloSDK/Services/Acquiring/AcquiringFacadeError.h"

namespace parvelo {

WireNames<AcquiringFacadeErrorCode> wireNames(AcquiringFacadeErrorCode)
{
    using enum AcquiringFacadeErrorCode;
    return {
        {paymentControllerFailed, "paymentControllerFailed"},
        // The logs know this name with a Cyrillic letter in it.
        {unsuccessfulPaymentControllerStatus, "unsuccessfulPayment\u0421ontrollerStatus"},
        {noMoney, "noMoney"},
    };
}

} // namespace parvelo
