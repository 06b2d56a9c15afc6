#include "ShopWindow.h"

#include "BasketView.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScopeGuard>
#include <QScreen>
#include <QUuid>

#include <iostream>
#include <utility>

namespace shop {

namespace {

using Outcome = parvelo::ParveloPaymentCoordinatorResult;

constexpr QSize windowSize{480, 860};
constexpr int margin = 24;

constexpr auto shopStyle = R"(
    #shop { background: #FAF6F0; }
    #shop > QLabel, #shop > QListView { color: #2B2622; font: 17px "Inter"; background: transparent; }
    #shop > QLabel#title { font-size: 30px; font-weight: 700; }
    #shop > QLabel#total { font-size: 20px; font-weight: 700; }
    #shop > QLabel#status { background: #F0E6D8; border-radius: 12px; padding: 12px 16px; }
    #shop > QPushButton#checkPayment { background: transparent; color: #2B2622; font: 17px "Inter"; outline: none;
                                       border: 2px solid #2B2622; border-radius: 12px; padding: 1px; min-height: 40px; }
    #shop > QPushButton#checkPayment:focus { border-width: 3px; padding: 0; }
    #shop > QPushButton#checkPayment:pressed { background: #F0E6D8; }
    #shop > QListView#basket { border: 2px solid transparent; border-radius: 12px; }
    #shop > QListView#basket:focus { border-color: #2B2622; }
    #basket QScrollBar:vertical { background: transparent; width: 14px; }
    #basket QScrollBar::handle:vertical { background: #DCCDB9; border-radius: 3px; margin-left: 8px; min-height: 40px; }
    #basket QScrollBar::add-line:vertical, #basket QScrollBar::sub-line:vertical { height: 0; }
    #basket QScrollBar::add-page:vertical, #basket QScrollBar::sub-page:vertical { background: none; }
)";

constexpr auto unsavedOrder = "Не получилось сохранить заказ, поэтому оплатить его сейчас нельзя. Попробуйте ещё раз.";
constexpr auto unreadOrders = "Не получилось прочитать сохранённые заказы, поэтому оплатить заказ сейчас нельзя.";
constexpr auto interruptedPurchase = "Покупка прервалась. Проверьте оплату, прежде чем платить снова.";

/// What the customer is told of the last purchase: only what its result says, for a shop hears no more of it. A failure
/// may come before any payment was tried, so it names none; a pending payment may be at the bank or in another
/// purchase of the order, and may yet be declined, so that the order has to be paid again once the bank has answered.
const char* messageOf(Outcome result)
{
    switch (result) {
    case Outcome::success: return "Спасибо! Заказ оплачен.";
    case Outcome::failure: return "Покупка не состоялась, деньги не списаны. Заказ ждёт вас в корзине.";
    case Outcome::pending:
        return "Оплата ещё не подтверждена. Проверьте заказ, когда банк ответит: если платёж не пройдёт, заказ нужно "
               "будет оплатить заново.";
    case Outcome::dismissed: return "Заказ ждёт вас в корзине.";
    }
    std::unreachable();
}

const char* nameOf(parvelo::ParveloUnexpectedEvent event)
{
    using enum parvelo::ParveloUnexpectedEvent;
    switch (event) {
    case lessThanRuble: return "lessThanRuble";
    case haveSumDifference: return "haveSumDifference";
    case haveItemsDifference: return "haveItemsDifference";
    case wrongPersonData: return "wrongPersonData";
    case noPartnerForClient: return "noPartnerForClient";
    }
    std::unreachable();
}

/// Prints the result and keeps it in the book: a paid order goes, any other keeps how it ended, and a payment that may
/// have taken money keeps it pending, for only a purchase that ends paid knows more of it.
void keepResult(OrderBook& orders, const QString& orderId, Outcome result)
{
    std::cout << "result: " << shop::nameOf(result) << std::endl;
    const OpenOrder* order = orders.find(orderId);
    if (!order)
        return;
    if (result == Outcome::success)
        orders.remove(orderId);
    else
        orders.setLastResult(orderId, order->lastResult == Outcome::pending ? Outcome::pending : result);
}

QLabel* label(const QString& role, const QString& text = {})
{
    auto* label = new QLabel(text);
    label->setObjectName(role);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ShopWindow::ShopWindow(parvelo::ParveloPaymentConfiguration configuration, const QString& ordersFile)
    : m_configuration(std::move(configuration))
    , m_orders(std::make_shared<OrderBook>(ordersFile))
    , m_basket(new BasketView)
    , m_total(label("total"))
    , m_status(label("status"))
    , m_button(new parvelo::ParveloPaymentButton)
    , m_checkButton(new QPushButton("Проверить оплату"))
{
    setObjectName("shop");
    setWindowTitle("Тёплый дом");
    setStyleSheet(shopStyle);
    resize(screen() ? windowSize.boundedTo(screen()->availableSize()) : windowSize);

    m_basket->setObjectName("basket");
    m_status->setWordWrap(true);
    m_status->hide();
    m_button->onButtonPressed = [this] { pay(); };
    m_checkButton->setObjectName("checkPayment");
    // Outside a dialog a push button takes only Space.
    m_checkButton->setAutoDefault(true);
    QObject::connect(m_checkButton, &QPushButton::clicked, this, [this] { pay(); });

    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(label("total", "Итого"), 1);
    totalRow->addWidget(m_total);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(label("title", "Корзина"));
    column->addWidget(m_basket, 1);
    column->addWidget(m_status);
    column->addLayout(totalRow);
    column->addWidget(m_button);
    column->addWidget(m_checkButton);

    if (m_configuration.order.id.isEmpty())
        takeOrderOfBasket();
    else if (!m_orders->find(m_configuration.order.id))
        m_orders->add(m_configuration.order);
    m_basket->setItems(m_configuration.order.items);
    m_total->setText(roubles(m_configuration.order.amount));
    showOrder();
}

ShopWindow::~ShopWindow()
{
    if (!m_purchase || !isWindow())
        return;
    // The window goes after this body and its members: from here on the purchase touches only what outlives them.
    parvelo::ParveloPaymentCoordinator* coordinator = m_purchase->coordinator.release();
    coordinator->onFinish = [coordinator, orders = m_orders, orderId = m_purchase->orderId,
                             appHold = m_purchase->appHold](Outcome result) {
        keepResult(*orders, orderId, result);
        delete coordinator;
    };
}

void ShopWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!isAncestorOf(QApplication::focusWidget()))
        focusMainButton();
}

void ShopWindow::setOrder(const Order& order)
{
    if (!isSameBasket(order, m_configuration.order)) {
        m_configuration.order = order;
        takeOrderOfBasket();
        showOrder();
    }
    m_basket->setItems(order.items);
    m_total->setText(roubles(order.amount));
}

void ShopWindow::pay()
{
    if (m_purchase)
        return;
    // The app may go at any moment of the purchase: its next start must know that a payment may have gone.
    if (m_orders->isSaved())
        m_orders->noteStarted(m_configuration.order.id);
    if (!m_orders->isSaved()) {
        m_status->setText(m_orders->isRead() ? unsavedOrder : unreadOrders);
        m_status->show();
        return;
    }

    m_purchase = Purchase{
        .coordinator = std::make_unique<parvelo::ParveloPaymentCoordinator>(m_configuration, this),
        .orderId = m_configuration.order.id,
        .appHold = std::make_shared<QEventLoopLocker>(),
    };
    parvelo::ParveloPaymentCoordinator& coordinator = *m_purchase->coordinator;
    coordinator.onUnexpectedEvent = [](parvelo::ParveloUnexpectedEvent event) {
        std::cout << "unexpected event: " << nameOf(event) << std::endl;
    };
    coordinator.onFinish = [this](Outcome result) {
        finish(m_purchase->orderId, result);
        m_purchase.reset();
    };
    coordinator.start();
}

void ShopWindow::finish(const QString& orderId, Outcome result)
{
    // The customer is back from the purchase, whose screens may still be sliding away, at the button for what is next.
    const auto focusNext = qScopeGuard([this] { focusMainButton(); });
    // The basket may have changed during the purchase; the order is kept for the basket all the same.
    const bool isKnown = m_orders->find(orderId) != nullptr;
    keepResult(*m_orders, orderId, result);
    if (!isKnown || orderId != m_configuration.order.id)
        return;
    if (result == Outcome::success) {
        startNewOrder();
        showOrder();
        m_status->setText(messageOf(result));
        m_status->show();
        return;
    }
    showOrder();
}

void ShopWindow::startNewOrder()
{
    // A real shop takes the id from its own server.
    m_configuration.order.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_orders->add(m_configuration.order);
}

void ShopWindow::takeOrderOfBasket()
{
    if (const OpenOrder* known = m_orders->findBasket(m_configuration.order))
        m_configuration.order.id = known->order.id;
    else
        startNewOrder();
}

void ShopWindow::showOrder()
{
    const OpenOrder* order = m_orders->find(m_configuration.order.id);
    const std::optional<Outcome> result = order ? order->lastResult : std::nullopt;
    // A purchase of an earlier start that never ended: whatever became of the one before it, this one may have paid.
    const bool isInterrupted = order && order->isUnderWay && !m_purchase;
    m_status->setVisible(result.has_value() || isInterrupted);
    if (isInterrupted)
        m_status->setText(interruptedPurchase);
    else if (result)
        m_status->setText(messageOf(*result));
    // Money may have been taken. The order's confirmation comes to the shop's server, not to this window; the customer
    // may only look again.
    const bool mayHavePaid = isInterrupted || result == Outcome::pending;
    const bool hadFocus = m_button->hasFocus() || m_checkButton->hasFocus();
    m_button->setVisible(!mayHavePaid);
    m_checkButton->setVisible(mayHavePaid);
    if (hadFocus)
        focusMainButton();
}

void ShopWindow::focusMainButton()
{
    if (m_checkButton->isVisibleTo(this))
        m_checkButton->setFocus();
    else
        m_button->setFocus();
}

} // namespace shop
