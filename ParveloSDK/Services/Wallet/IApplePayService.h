#pragma once

#include "platform/core/Decimal.h"

#include <QByteArray>

#include <functional>

namespace parvelo {

/// Takes the first payment through the device's wallet. For the main thread.
class IApplePayService {
public:
    using AuthorizationCompletion = std::function<void(QByteArray paymentData)>;

    virtual ~IApplePayService() = default;

    /// Whether both the partner and the device allow it.
    [[nodiscard]] virtual bool canMakePayments() const = 0;

    /// Shows the sheet for an amount in roubles. The completion gets the encrypted payment data once the sheet has
    /// gone. It is not called for a cancelled sheet, nor without a partner configuration.
    virtual void presentPaymentRequest(const Decimal& amount, AuthorizationCompletion completion) = 0;
};

} // namespace parvelo
