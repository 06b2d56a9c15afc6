#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/payment/PaymentFlow.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"

#include <QString>
#include <optional>

namespace parvelo::acquiring {

/// One attempt to pay. It lives on the main queue; only `cancel()` may be called from elsewhere.
class PaymentProcess : public Cancellable {
public:
    /// The acquirer's identifier of the payment, once it is known.
    [[nodiscard]] virtual const std::optional<QString>& paymentId() const = 0;
    [[nodiscard]] virtual const PaymentFlow& paymentFlow() const = 0;
    [[nodiscard]] virtual const PaymentSourceData& paymentSource() const = 0;

    virtual void start() = 0;
};

} // namespace parvelo::acquiring
