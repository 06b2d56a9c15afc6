#pragma once

#include "Order.h"

#include <ParveloSDK/ParveloPaymentButton.h>
#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QLabel>
#include <QWidget>

#include <memory>

namespace shop {

class BasketView;

/// A basket, the button, and the result of the last purchase.
///
/// One basket is one order. Its id stays through every purchase that leaves it unpaid, so that the backend knows a
/// purchase started again and charges no one twice; a changed basket, or one that has been paid for, is a new order.
class ShopWindow : public QWidget {
public:
    explicit ShopWindow(parvelo::ParveloPaymentConfiguration configuration);
    ~ShopWindow() override;

    /// The customer has changed the basket. A different one is a new order, which may be paid for at once.
    void setOrder(const Order& order);

private:
    void pay();
    void finish(const QString& orderId, parvelo::ParveloPaymentCoordinatorResult result);
    void startNewOrder();

    parvelo::ParveloPaymentConfiguration m_configuration;
    BasketView* m_basket;
    QLabel* m_total;
    QLabel* m_status;
    parvelo::ParveloPaymentButton* m_button;
    std::unique_ptr<parvelo::ParveloPaymentCoordinator> m_purchase;
};

} // namespace shop
