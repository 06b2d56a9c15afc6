#pragma once

#include "kits/acquiring/payments/process/BasePaymentProcess.h"

namespace parvelo::acquiring {

/// Pays with the card of an earlier payment: Init and Charge, with no card data and no 3-D Secure.
class ChargePaymentProcess final : public BasePaymentProcess {
public:
    explicit ChargePaymentProcess(PaymentProcessContext context);

private:
    [[nodiscard]] bool isCharge() const override { return true; }
    void pay(const QString& paymentId) override;
};

} // namespace parvelo::acquiring
