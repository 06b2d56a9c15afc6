#include "ShopWindow.h"

#include <ParveloSDK/ParveloPaymentButton.h>

#include <QBoxLayout>
#include <QLocale>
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
    #shop > QLabel { color: #2B2622; font: 17px "Inter"; }
    #shop > QLabel#title { font-size: 30px; font-weight: 700; }
    #shop > QLabel#total { font-size: 20px; font-weight: 700; }
)";

struct OutcomeTexts {
    const char* name;
    const char* message;
};

OutcomeTexts textsOf(Outcome result)
{
    switch (result) {
    case Outcome::success: return {"success", "Спасибо! Заказ оплачен."};
    case Outcome::failure: return {"failure", "Оплата не прошла. Выберите другой способ."};
    case Outcome::pending: return {"pending", "Ждём подтверждения оплаты."};
    case Outcome::dismissed: return {"dismissed", "Заказ ждёт вас в корзине."};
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

QLabel* label(const QString& text, const QString& role = {})
{
    auto* label = new QLabel(text);
    label->setObjectName(role);
    label->setTextFormat(Qt::PlainText);
    return label;
}

/// "7 479,90 ₽". Money stays decimal on its way to the screen too.
QString roubles(const parvelo::Decimal& amount)
{
    const QString fixed = amount.toFixed(2);
    const auto point = fixed.indexOf('.');
    const QLocale russian(QLocale::Russian);
    return russian.toString(fixed.left(point).toLongLong()) + russian.decimalPoint() + fixed.mid(point + 1)
           + QStringLiteral(u"\u00A0₽");
}

QLayout* priceRow(const QString& title, const parvelo::Decimal& amount, const QString& role = {})
{
    auto* row = new QHBoxLayout;
    row->addWidget(label(title, role), 1);
    row->addWidget(label(roubles(amount), role));
    return row;
}

} // namespace

ShopWindow::ShopWindow(parvelo::ParveloPaymentConfiguration configuration)
    : m_configuration(std::move(configuration))
{
    setObjectName("shop");
    setWindowTitle("Тёплый дом");
    setStyleSheet(shopStyle);
    resize(windowSize);

    auto* button = new parvelo::ParveloPaymentButton;
    button->onButtonPressed = [this] { pay(); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(label("Корзина", "title"));
    for (const auto& item : m_configuration.order.items)
        column->addLayout(
            priceRow(QString("%1 × %2").arg(item.name, QString::number(item.quantity)), item.price * item.quantity));
    column->addStretch();
    column->addWidget(m_status);
    column->addLayout(priceRow("Итого", m_configuration.order.amount, "total"));
    column->addWidget(button);
}

void ShopWindow::pay()
{
    if (m_purchase)
        return;

    // A real shop takes the id from its own server, and keeps it until the order is paid.
    m_configuration.order.id = QUuid::createUuid().toString(QUuid::WithoutBraces);

    m_purchase = std::make_unique<parvelo::ParveloPaymentCoordinator>(m_configuration, this);
    m_purchase->onUnexpectedEvent = [](parvelo::ParveloUnexpectedEvent event) {
        std::cout << "unexpected event: " << nameOf(event) << std::endl;
    };
    m_purchase->onFinish = [this](Outcome result) {
        showResult(result);
        m_purchase.reset();
    };
    m_purchase->start();
}

void ShopWindow::showResult(Outcome result)
{
    const auto [name, message] = textsOf(result);
    m_status->setText(message);
    std::cout << "result: " << name << std::endl;
}

} // namespace shop
