/*
 * Declares the service that gets a payment's link from the SDK, which it shares with its other
 * users.
 */
#pragma once

#include "kits/acquiring/ui/sbp/services/SBPPaymentService.h"

#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;

class DefaultSBPPaymentService final : public SBPPaymentService {
public:
    explicit DefaultSBPPaymentService(std::shared_ptr<AcquiringSdk> coreSDK);

    void loadPaymentQr(const QString& paymentId, Completion<QUrl> completion) override;

private:
    std::shared_ptr<AcquiringSdk> m_coreSDK;
};

} // namespace parvelo::acquiring
