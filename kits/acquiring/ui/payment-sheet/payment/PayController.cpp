#include "kits/acquiring/ui/payment-sheet/payment/PayController.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo::acquiring {

PayController::PayController(std::shared_ptr<AcquiringSdk> sdk)
    : m_sdk(std::move(sdk))
{
}

void PayController::initPayment(const PaymentInitData& data, Completion<std::int64_t> completion) const
{
    const auto complete = [completion = std::move(completion)](const Result<PaymentInitResponse>& response) {
        completion(mapValue(response, &PaymentInitResponse::paymentId));
    };
    m_sdk->initPaymentResponse(data, onMainQueue(complete));
}

} // namespace parvelo::acquiring
