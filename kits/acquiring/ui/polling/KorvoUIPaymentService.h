#pragma once

#include "kits/acquiring/api/payment/init/PaymentInitData.h"
#include "kits/acquiring/api/payment/init/PaymentInitResponse.h"
#include "kits/acquiring/api/payment/state/PaymentStatusResponse.h"
#include "platform/core/Result.h"

#include <QString>

namespace parvelo::acquiring {

/// What the SBP, pay-app and polling screens need of the acquiring API. It may complete on any thread.
class KorvoUIPaymentService {
public:
    virtual ~KorvoUIPaymentService() = default;

    virtual void initPayment(const PaymentInitData& data, Completion<PaymentInitResponse> completion) = 0;
    virtual void getPaymentState(const QString& paymentId, Completion<PaymentStatusResponse> completion) = 0;
};

} // namespace parvelo::acquiring
