#include "ParveloSDK/Services/Backend/Messages/BRKDemoFlow.h"

namespace parvelo {

WireNames<BRKDemoFlow> wireNames(BRKDemoFlow)
{
    using enum BRKDemoFlow;
    return {
        {paymentSuccess, "payment-success"},
        {pendingPayment, "payment-pending"},
        {paymentFail, "payment-fail"},
        {reject, "reject"},
    };
}

} // namespace parvelo
