#pragma once

#include "Order.h"

#include <ParveloSDK/ParveloPaymentButton.h>
#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace shop {

class BasketView;

/// A basket, the button, and the result of the last purchase.
///
/// One basket is one order. Its id stays through every purchase that leaves it unpaid, so that the backend knows a
/// purchase started again and charges no one twice, also when the customer changes the basket and then changes it
/// back; a basket that has not been offered before, or one that has been paid for, is a new order.
class ShopWindow : public QWidget {
public:
    explicit ShopWindow(parvelo::ParveloPaymentConfiguration configuration);
    ~ShopWindow() override;

    /// The customer has changed the basket. One not offered before is a new order, which may be paid for at once; one
    /// offered before and not paid for is that order again, as its last purchase left it.
    void setOrder(const Order& order);

private:
    /// A basket that has been offered and is not yet paid for, with how its last purchase ended.
    struct OpenOrder {
        Order order;
        std::optional<parvelo::ParveloPaymentCoordinatorResult> lastResult;
    };

    void pay();
    void finish(const QString& orderId, parvelo::ParveloPaymentCoordinatorResult result);
    void startNewOrder();
    void showOrder();
    [[nodiscard]] OpenOrder* openOrder(const QString& id);

    parvelo::ParveloPaymentConfiguration m_configuration;
    /// Kept so that a basket put back together is the order that it was, above all one whose payment is pending.
    std::vector<OpenOrder> m_openOrders;
    BasketView* m_basket;
    QLabel* m_total;
    QLabel* m_status;
    parvelo::ParveloPaymentButton* m_button;
    /// In the pay button's place while the order's payment is pending. It starts the same order again, which the SDK
    /// shows as paid or still pending, and lets the customer pay only where the payment took no money.
    QPushButton* m_checkButton;
    std::unique_ptr<parvelo::ParveloPaymentCoordinator> m_purchase;
};

} // namespace shop
