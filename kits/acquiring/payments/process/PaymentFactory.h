#pragma once

#include "kits/acquiring/api/payment/IAcquiringPaymentsService.h"
#include "kits/acquiring/api/payment/PaymentJournal.h"
#include "kits/acquiring/api/threeds/IAcquiringThreeDSService.h"
#include "kits/acquiring/payments/process/PaymentProcess.h"
#include "kits/acquiring/payments/process/PaymentProcessDelegate.h"

#include <memory>

namespace parvelo::acquiring {

class IPaymentFactory {
public:
    virtual ~IPaymentFactory() = default;

    /// The process that suits the source, not yet started; none if no process does, and then nothing starts. It notes
    /// the payment in the journal, if there is one.
    [[nodiscard]] virtual std::shared_ptr<PaymentProcess>
    createPayment(const PaymentSourceData& paymentSource, const PaymentFlow& paymentFlow,
                  std::weak_ptr<PaymentProcessDelegate> paymentDelegate, PaymentJournalRef journal) const = 0;
};

class PaymentFactory final : public IPaymentFactory {
public:
    /// `payingWindow` is how long a paying request may still reach the acquirer after it went.
    PaymentFactory(std::shared_ptr<IAcquiringPaymentsService> paymentsService,
                   std::shared_ptr<IAcquiringThreeDSService> threeDsService, Seconds payingWindow);

    [[nodiscard]] std::shared_ptr<PaymentProcess> createPayment(const PaymentSourceData& paymentSource,
                                                                const PaymentFlow& paymentFlow,
                                                                std::weak_ptr<PaymentProcessDelegate> paymentDelegate,
                                                                PaymentJournalRef journal) const override;

private:
    std::shared_ptr<IAcquiringPaymentsService> m_paymentsService;
    std::shared_ptr<IAcquiringThreeDSService> m_threeDsService;
    Seconds m_payingWindow;
};

} // namespace parvelo::acquiring
