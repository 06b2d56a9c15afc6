/*
 * Chooses for each payment between the wrapped facade and a made-up outcome, depending on whether
 * the demo service reports a state. The delegate is stored only in the wrapped facade, so real and
 * made-up outcomes reach the same receiver.
 */
#include "ParveloSDK/Services/Acquiring/AcquiringFacadeDemoDecorator.h"

namespace parvelo {

namespace {

constexpr char demoPaymentId[] = "demo_payment_id";
constexpr char demoErrorCode[] = "demo_error";

} // namespace

AcquiringFacadeDemoDecorator::AcquiringFacadeDemoDecorator(std::shared_ptr<IAcquiringFacade> acquiringFacade,
                                                           std::shared_ptr<IDemoFlowService> demoFlowService)
    : m_acquiringFacade(std::move(acquiringFacade))
    , m_demoFlowService(std::move(demoFlowService))
{
}

std::shared_ptr<AcquiringFacadeDelegate> AcquiringFacadeDemoDecorator::delegate() const
{
    return m_acquiringFacade->delegate();
}

// Nothing is kept here: a second copy of the delegate could come to differ from the one that real
// payments report to.
void AcquiringFacadeDemoDecorator::setDelegate(std::weak_ptr<AcquiringFacadeDelegate> delegate)
{
    m_acquiringFacade->setDelegate(std::move(delegate));
}

void AcquiringFacadeDemoDecorator::payment(std::weak_ptr<acquiring::PaymentControllerUIProvider> uiProvider,
                                           const QString& terminalKey, const QString& publicKey,
                                           const acquiring::PaymentSourceData& paymentSource,
                                           const acquiring::PaymentFlow& paymentFlow,
                                           acquiring::PaymentJournalRef journal)
{
    // The state is read anew at each payment, so a change in the demo applies from the next one.
    // In the demo the journal, the keys and the UI provider go unused.
    if (const auto state = m_demoFlowService->demoFlow()) {
        fakePayment(*state);
    } else {
        m_acquiringFacade->payment(std::move(uiProvider), terminalKey, publicKey, paymentSource, paymentFlow,
                                   std::move(journal));
    }
}

void AcquiringFacadeDemoDecorator::paymentState(const QString& terminalKey, const QString& publicKey,
                                                const QString& paymentId, PaymentStateCompletion completion)
{
    // Forwarded whether or not the demo is on; only payments are faked.
    m_acquiringFacade->paymentState(terminalKey, publicKey, paymentId, std::move(completion));
}

void AcquiringFacadeDemoDecorator::fakePayment(DemoFlowState state)
{
    const auto receiver = delegate();
    if (!receiver) {
        return;
    }
    // Only paymentFail gives a failure; any other state counts as a success, without a card id or
    // a rebill id. The receiver is called before payment returns.
    if (state == DemoFlowState::paymentFail) {
        const AcquiringFacadeError error(AcquiringFacadeErrorCode::paymentControllerFailed);
        receiver->handleAcquiringFinished(error, demoPaymentId, demoErrorCode);
    } else {
        // Passes this decorator, not the wrapped facade, so the receiver sees the object on which
        // payment was called.
        receiver->aquiringFacade(*this, {.paymentId = demoPaymentId});
    }
}

} // namespace parvelo
