/*
 * Wires the payment-methods screen to its presenter and turns the presenter's outcome into the
 * coordinator's result. Each navigation callback wraps its outcome in one of the result types and
 * passes it to `choose`, which finishes the coordinator. The callbacks and the view are set before
 * the screen is returned, so they are in place when it first appears.
 */
#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsCoordinator.h"

#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsPresenter.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsViewController.h"
#include "platform/core/Lifetime.h"

#include <utility>

namespace parvelo {

PaymentMethodsCoordinator::PaymentMethodsCoordinator(std::shared_ptr<CommonDIContext> di, OrderStatus orderStatus,
                                                     LastCardChoice lastChoice)
    : m_di(std::move(di))
    , m_orderStatus(std::move(orderStatus))
    , m_lastChoice(std::move(lastChoice))
{
}

std::shared_ptr<ui::ViewController> PaymentMethodsCoordinator::viewController()
{
    using namespace payment_method_result;

    const auto presenter = std::make_shared<PaymentMethodsPresenter>(m_orderStatus.orderStatusResponse.paymentInfo,
                                                                     m_orderStatus.cards, m_di, m_lastChoice);
    // Bound to the coordinator's lifetime, since the presenter keeps these callbacks and may
    // outlive it.
    const auto choose =
        ifAlive(weak_from_this(), [this](PaymentMethodCoordinatorResult choice) { finish(std::move(choice)); });
    presenter->navigation = {
        .onApplePay = [choose](const QByteArray& paymentData) { choose(PayWithApplePayRequested{paymentData}); },
        .onAddNewCard = [choose] { choose(PayWithNewCardRequested{}); },
        .onPayWithCard = [choose](const ParveloPaymentCard& card) { choose(PayWithExistingCardRequested{card}); },
        .onClose = [choose] { choose(Closed{}); },
    };

    const auto screen = std::make_shared<PaymentMethodsViewController>(presenter);
    // The presenter holds the screen weakly, while the screen owns the presenter; a strong pointer
    // here would keep both alive for good.
    presenter->view = screen;
    return screen;
}

} // namespace parvelo
