#pragma once

#include "kits/acquiring/api/threeds/IAcquiringThreeDSService.h"
#include "kits/acquiring/payments/process/AuthorizingPaymentProcess.h"

#include <memory>

namespace parvelo::acquiring {

/// Pays with a typed-in card, a saved card or an Apple Pay token: Init, the 3-D Secure version check, the 3-D Secure
/// method where the issuer has one, and FinishAuthorize.
class CardPaymentProcess final : public AuthorizingPaymentProcess {
public:
    CardPaymentProcess(PaymentProcessContext context, std::shared_ptr<IAcquiringThreeDSService> threeDsService);

private:
    void pay(const QString& paymentId) override;
    [[nodiscard]] bool skipsVersionCheck() const;
    void runThreeDSMethodIfNeeded(const QString& paymentId, const Check3DSVersionPayload& payload);

    std::shared_ptr<IAcquiringThreeDSService> m_threeDsService;
};

} // namespace parvelo::acquiring
