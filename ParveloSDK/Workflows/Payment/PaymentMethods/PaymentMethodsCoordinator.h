#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Order/ParveloPaymentCard.h"
#include "ParveloSDK/Navigation/Coordinator.h"

#include <QByteArray>
#include <memory>
#include <variant>

namespace parvelo {

class CommonDIContext;

namespace payment_method_result {

struct PayWithExistingCardRequested {
    ParveloPaymentCard card;
};

struct PayWithApplePayRequested {
    QByteArray paymentData;
};

struct Closed {};

struct PayWithNewCardRequested {};

} // namespace payment_method_result

using PaymentMethodCoordinatorResult =
    std::variant<payment_method_result::PayWithExistingCardRequested, payment_method_result::PayWithApplePayRequested,
                 payment_method_result::Closed, payment_method_result::PayWithNewCardRequested>;

/// The card that the customer last paid with in this purchase, saved or typed, which the choice offers first.
using LastCardChoice = std::variant<std::monostate, payment_method_result::PayWithExistingCardRequested,
                                    payment_method_result::PayWithNewCardRequested>;

/// Lets the customer choose how to pay the first part. It does not pay: the choice is its result.
/// Start it in a `PaymentMethodsNavigationController`.
class PaymentMethodsCoordinator : public NavigationCoordinator<PaymentMethodCoordinatorResult> {
public:
    PaymentMethodsCoordinator(std::shared_ptr<CommonDIContext> di, OrderStatus orderStatus,
                              LastCardChoice lastChoice = {});

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

private:
    std::shared_ptr<CommonDIContext> m_di;
    OrderStatus m_orderStatus;
    LastCardChoice m_lastChoice;
};

} // namespace parvelo
