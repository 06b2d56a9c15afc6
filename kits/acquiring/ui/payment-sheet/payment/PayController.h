#pragma once

#include "kits/acquiring/api/payment/init/PaymentInitData.h"
#include "kits/acquiring/api/payment/init/PaymentInitResponse.h"
#include "platform/core/Result.h"

#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

/// Opens payments for the payment sheet.
class PayController {
public:
    explicit PayController(std::shared_ptr<AcquiringSdk> sdk);

    /// Completes on the main queue.
    void initPayment(const PaymentInitData& data, Completion<PaymentInitResponse> completion) const;

private:
    std::shared_ptr<AcquiringSdk> m_sdk;
};

} // namespace parvelo::acquiring
