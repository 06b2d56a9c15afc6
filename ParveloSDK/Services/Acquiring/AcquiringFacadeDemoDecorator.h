/*
 * Wraps another facade behind the same interface, so that callers need not know whether a payment
 * is real. Only payment depends on the demo state; the other calls go straight to the wrapped
 * facade.
 */
#pragma once

#include "ParveloSDK/Services/Acquiring/IAcquiringFacade.h"
#include "ParveloSDK/Services/Orders/IDemoFlowService.h"

#include <memory>

namespace parvelo {

/// The facade that the screens hold. In the demo it takes no payment and answers at once with a made-up outcome.
class AcquiringFacadeDemoDecorator final : public IAcquiringFacade {
public:
    // Neither pointer may be null, as both are used without a check.
    AcquiringFacadeDemoDecorator(std::shared_ptr<IAcquiringFacade> acquiringFacade,
                                 std::shared_ptr<IDemoFlowService> demoFlowService);

    [[nodiscard]] std::shared_ptr<AcquiringFacadeDelegate> delegate() const override;
    void setDelegate(std::weak_ptr<AcquiringFacadeDelegate> delegate) override;

    void payment(std::weak_ptr<acquiring::PaymentControllerUIProvider> uiProvider, const QString& terminalKey,
                 const QString& publicKey, const acquiring::PaymentSourceData& paymentSource,
                 const acquiring::PaymentFlow& paymentFlow, acquiring::PaymentJournalRef journal) override;
    void paymentState(const QString& terminalKey, const QString& publicKey, const QString& paymentId,
                      PaymentStateCompletion completion) override;

private:
    // Calls the delegate directly, so callers of payment must be ready for the outcome before it
    // returns.
    void fakePayment(DemoFlowState state);

    std::shared_ptr<IAcquiringFacade> m_acquiringFacade;
    std::shared_ptr<IDemoFlowService> m_demoFlowService;
};

} // namespace parvelo
