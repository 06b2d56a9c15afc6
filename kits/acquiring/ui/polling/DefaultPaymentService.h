#pragma once

#include "kits/acquiring/ui/polling/KorvoUIPaymentService.h"

#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

class DefaultPaymentService final : public KorvoUIPaymentService {
public:
    explicit DefaultPaymentService(std::shared_ptr<AcquiringSdk> coreSDK);

    void initPayment(const PaymentInitData& data, Completion<PaymentInitResponse> completion) override;
    void getPaymentState(const QString& paymentId, Completion<PaymentStatusResponse> completion) override;

private:
    std::shared_ptr<AcquiringSdk> m_coreSDK;
};

} // namespace parvelo::acquiring
