#pragma once

#include "kits/acquiring/api/payment/PaymentOptions.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <optional>

namespace parvelo::acquiring {

/// Starts payments, on the main queue. A payment that is still running is cancelled and stays unreported.
class IPaymentController {
public:
    virtual ~IPaymentController() = default;

    virtual void performPayment(const PaymentOptions& paymentOptions, const PaymentSourceData& paymentSource) = 0;
    /// Pays a payment that has been opened elsewhere.
    virtual void performFinishPayment(const QString& paymentId, const PaymentSourceData& paymentSource,
                                      const std::optional<CustomerOptions>& customerOptions) = 0;
};

} // namespace parvelo::acquiring
