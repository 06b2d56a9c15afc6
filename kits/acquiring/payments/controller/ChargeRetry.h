#pragma once

#include "kits/acquiring/api/payment/PaymentOptions.h"
#include "kits/acquiring/payments/controller/PaymentControllerDataSource.h"
#include "kits/acquiring/payments/process/PaymentProcess.h"
#include "platform/core/Error.h"

#include <cstdint>
#include <optional>

namespace parvelo::acquiring {

/// How a charge that the issuer refused without a security code is repeated as a card payment.
struct ChargeRetry {
    PaymentOptions paymentOptions;
    QString customerKey;
    std::int64_t cardParentId = 0;

    /// None for any other failure, and when the order or the customer is not known.
    [[nodiscard]] static std::optional<ChargeRetry> after(const Error& error, const PaymentProcess& process,
                                                          ChargePaymentControllerDataSource& dataSource);
};

} // namespace parvelo::acquiring
