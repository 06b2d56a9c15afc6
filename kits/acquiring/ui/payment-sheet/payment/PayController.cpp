#include "kits/acquiring/ui/payment-sheet/payment/PayController.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::acquiring {

PayController::PayController(std::shared_ptr<AcquiringSdk> sdk)
    : m_sdk(std::move(sdk))
{
}

void PayController::initPayment(const PaymentInitData& data, Completion<PaymentInitResponse> completion) const
{
    m_sdk->initPaymentResponse(data, onMainQueue(std::move(completion)));
}

} // namespace parvelo::acquiring
