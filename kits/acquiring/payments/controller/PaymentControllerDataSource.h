#pragma once

#include "kits/acquiring/api/payment/PaymentOptions.h"
#include "kits/acquiring/payments/process/PaymentProcess.h"

#include <optional>

namespace parvelo::acquiring {

class PaymentControllerDataSource {
public:
    virtual ~PaymentControllerDataSource() = default;
};

/// A data source of this kind lets a refused charge be repeated as a card payment. It is asked for what the flow of
/// the failed process does not say.
class ChargePaymentControllerDataSource : public PaymentControllerDataSource {
public:
    [[nodiscard]] virtual std::optional<PaymentOptions> paymentOptionsToRetry(const PaymentProcess& process) = 0;
    [[nodiscard]] virtual std::optional<QString> customerKeyToRetry(const PaymentProcess& process) = 0;
};

} // namespace parvelo::acquiring
