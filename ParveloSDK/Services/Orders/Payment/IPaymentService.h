#pragma once

#include "ParveloSDK/Services/Orders/Payment/PaymentConfirmationDetails.h"
#include "ParveloSDK/Services/Orders/Payment/PaymentDetails.h"
#include "ParveloSDK/Services/Orders/Payment/PaymentFailureConfirmationDetails.h"

#include <QString>

#include <functional>
#include <optional>

namespace parvelo {

/// Tells the backend how the first payment ended and finds out what became of the order. Main queue only.
class IPaymentService {
public:
    using ConfirmationCompletion = std::function<void(PaymentConfirmationDetails)>;
    using FailureCompletion = std::function<void(PaymentFailureConfirmationDetails)>;

    virtual ~IPaymentService() = default;

    /// Never reports a failure, since the money has been taken: what stays unknown is pending.
    virtual void confirmPayment(const PaymentDetails& details, ConfirmationCompletion completion) = 0;

    virtual void confirmPaymentFailure(const QString& orderId, const std::optional<QString>& paymentId,
                                       const acquiring::PaymentSourceData& paymentSource,
                                       FailureCompletion completion) = 0;
};

} // namespace parvelo
