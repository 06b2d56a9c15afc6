#pragma once

#include "Order.h"
#include "OrderBook.h"

#include <ParveloSDK/ParveloPaymentButton.h>
#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QEventLoopLocker>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <QString>

#include <memory>
#include <optional>

namespace shop {

class BasketView;

/// A basket, the button, and the result of the last purchase.
///
/// One basket is one order. Its id stays through every purchase that leaves it unpaid, so that the backend knows a
/// purchase started again and charges no one twice, also when the customer changes the basket and then changes it
/// back; a basket that has not been offered before, or one that has been paid for, is a new order. The orders are kept
/// in a file, so that they outlive the app: started again, it sells a basket of before as the order that it was.
class ShopWindow : public QWidget {
public:
    /// The orders of earlier starts, and of this one, are kept in `ordersFile`.
    ShopWindow(parvelo::ParveloPaymentConfiguration configuration, const QString& ordersFile);
    /// The SDK ends the purchase of a window that is destroyed once the window has gone, and tells the result on a
    /// later turn of the event loop. As a window of its own, which goes as it closes (`Qt::WA_DeleteOnClose`), the shop
    /// leaves its coordinator to live until then, so that the result is printed and kept all the same. A shop that is
    /// only part of a window that stays takes the purchase's screens down with it, and hears no more of it.
    ~ShopWindow() override;

    /// The customer has changed the basket. One not offered before is a new order, which may be paid for at once; one
    /// offered before and not paid for is that order again, as its last purchase left it.
    void setOrder(const Order& order);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void pay();
    void finish(const QString& orderId, parvelo::ParveloPaymentCoordinatorResult result);
    void startNewOrder();
    /// The order of the basket offered before, or a new one.
    void takeOrderOfBasket();
    void showOrder();
    /// The button that the customer is to press next, so that Return presses it.
    void focusMainButton();

    parvelo::ParveloPaymentConfiguration m_configuration;
    /// Kept so that a basket put back together is the order that it was, above all one whose payment is pending. Shared
    /// with a purchase that outlives the window, whose result it keeps for the next start.
    std::shared_ptr<OrderBook> m_orders;
    BasketView* m_basket;
    QLabel* m_total;
    QLabel* m_status;
    parvelo::ParveloPaymentButton* m_button;
    /// In the pay button's place while the order's payment is pending. It starts the same order again, which the SDK
    /// shows as paid or still pending, and lets the customer pay only where the payment took no money.
    QPushButton* m_checkButton;
    /// A purchase that runs.
    struct Purchase {
        std::unique_ptr<parvelo::ParveloPaymentCoordinator> coordinator;
        /// The order that it pays, which the basket may have left since.
        QString orderId;
        /// The app, whose last window may close in the middle of the purchase, ends only once the result has come.
        std::shared_ptr<QEventLoopLocker> appHold;
    };
    std::optional<Purchase> m_purchase;
};

} // namespace shop
