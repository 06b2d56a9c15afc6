#include "Order.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace shop {

namespace {

constexpr int homeFurnishingsMcc = 5719;

bool isSameItem(const Order::Item& one, const Order::Item& other)
{
    return one.name == other.name && one.quantity == other.quantity && one.price == other.price && one.sku == other.sku;
}

} // namespace

Order sampleOrder()
{
    return {
        .amount = 12'460,
        .items =
            {
                {.name = "Плед из шерсти мериноса", .quantity = 1, .price = 6'990},
                {.name = "Лампа настольная", .quantity = 1, .price = 3'890},
                {.name = "Свеча «Кедр и дым»", .quantity = 2, .price = 790},
            },
        .mcc = homeFurnishingsMcc,
    };
}

std::optional<Order> readOrder(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;

    const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
    const auto amount = parvelo::Decimal::parse(json["amount"].toString());
    if (!amount)
        return std::nullopt;

    Order order{.amount = *amount, .mcc = homeFurnishingsMcc};
    for (const QJsonValue item : json["items"].toArray()) {
        const auto price = parvelo::Decimal::parse(item["price"].toString());
        if (!price)
            return std::nullopt;
        order.items.push_back(
            {.name = item["name"].toString(), .quantity = item["quantity"].toInt(1), .price = *price});
    }
    return order;
}

bool isSameBasket(const Order& one, const Order& other)
{
    return one.amount == other.amount && one.prepaidAmount == other.prepaidAmount && one.mcc == other.mcc
           && std::ranges::equal(one.items, other.items, isSameItem);
}

QString roubles(const parvelo::Decimal& amount)
{
    const QString fixed = amount.toFixed(2);
    const auto point = fixed.indexOf('.');
    const QLocale russian(QLocale::Russian);
    return russian.toString(fixed.left(point).toLongLong()) + russian.decimalPoint() + fixed.mid(point + 1)
           + QStringLiteral(u"\u00A0₽");
}

} // namespace shop
