#pragma once

#include "ParveloSDK/Services/Acquiring/AcquiringFacadeDelegate.h"
#include "kits/acquiring/api/payment/PaymentFlow.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "kits/acquiring/api/payment/state/GetPaymentStatePayload.h"
#include "kits/acquiring/payments/controller/PaymentControllerUIProvider.h"

#include "platform/core/Result.h"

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

    /// The payment's process notes in `journal` the acquirer's id of the payment before anything that could pay it is
    /// sent, and its paying request with the request's paying window just before it goes (see
    /// `acquiring::PaymentJournal`). A note that the journal refuses stops the payment there: nothing that could pay it
    /// is sent, and the delegate hears of it through `handleAcquiringNotRecorded`. The caller holds the journal until
    /// it has heard the payment's end; the payment only refers to it, and one that has gone refuses every note.
    using PaymentStateCompletion = std::function<void(const Result<acquiring::GetPaymentStatePayload>&)>;

    /// An earlier payment that is still running is cancelled and stays unreported.
    virtual void payment(std::weak_ptr<acquiring::PaymentControllerUIProvider> uiProvider, const QString& terminalKey,
                         const QString& publicKey, const acquiring::PaymentSourceData& paymentSource,
                         const acquiring::PaymentFlow& paymentFlow, acquiring::PaymentJournalRef journal) = 0;

    /// Asks the acquirer once for the state of a payment of that terminal. The answer comes on the main queue, and
    /// does not wait for this object to live.
    virtual void paymentState(const QString& terminalKey, const QString& publicKey, const QString& paymentId,
                              PaymentStateCompletion completion) = 0;
};

} // namespace parvelo
