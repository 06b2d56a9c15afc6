#pragma once

#include "ParveloSDK/Services/Acquiring/AcquiringFacadeDelegate.h"
#include "kits/acquiring/api/payment/PaymentFlow.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/payments/controller/PaymentControllerUIProvider.h"

#include "platform/core/Result.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

/// Takes the order's first payment. For the main queue.
class IAcquiringFacade {
public:
    virtual ~IAcquiringFacade() = default;

    [[nodiscard]] virtual std::shared_ptr<AcquiringFacadeDelegate> delegate() const = 0;
    virtual void setDelegate(std::weak_ptr<AcquiringFacadeDelegate> delegate) = 0;

    /// Called with the acquirer's id of each payment that it opens, before anything that could pay it is sent; again
    /// just before a request that could pay it is sent, with the latest moment at which that request may still reach
    /// the acquirer; and once more, with none, when the acquirer's refusal or success has been read. An answer that is
    /// lost, or may have come after the acquirer acted, leaves the moment as it was. It is kept until the payment ends,
    /// whether or not the delegate still lives. An error before a request stops the payment there: nothing that could
    /// pay it is sent, and the delegate hears of it through `handleAcquiringNotRecorded`.
    using PaymentNote =
        std::function<Result<void>(const QString& paymentId, const std::optional<QDateTime>& payingDeadline)>;
    using PaymentStateCompletion = std::function<void(const Result<acquiring::GetPaymentStatePayload>&)>;

    /// An earlier payment that is still running is cancelled and stays unreported.
    virtual void payment(std::weak_ptr<acquiring::PaymentControllerUIProvider> uiProvider, const QString& terminalKey,
                         const QString& publicKey, const acquiring::PaymentSourceData& paymentSource,
                         const acquiring::PaymentFlow& paymentFlow, PaymentNote notePayment) = 0;

    /// Asks the acquirer once for the state of a payment of that terminal. The answer comes on the main queue, and
    /// does not wait for this object to live.
    virtual void paymentState(const QString& terminalKey, const QString& publicKey, const QString& paymentId,
                              PaymentStateCompletion completion) = 0;
};

} // namespace parvelo
