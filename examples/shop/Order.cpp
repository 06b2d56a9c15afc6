/*
 * Turns orders into JSON and back, compares baskets and writes amounts for the screen. `readOrder`
 * passes a file's bytes through `orderFromJson`, which reverses `toJson`, so the fields and
 * fallbacks of the two have to change together. Amounts go through text in both directions.
 * `isSameBasket` tells whether an order kept earlier can stand for the basket at hand.
 */
#include "Order.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace shop {

namespace {

// Also the code of an order whose JSON gives no whole number for `mcc`.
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
    // Text that is not JSON gives an empty object here, so it is judged by its missing amount like
    // any incomplete order.
    return orderFromJson(QJsonDocument::fromJson(file.readAll()).object());
}

QJsonObject toJson(const Order& order)
{
    QJsonArray items;
    for (const Order::Item& item : order.items) {
        QJsonObject line{{"name", item.name}, {"quantity", qint64{item.quantity}}, {"price", item.price.toString()}};
        if (item.sku)
            line["sku"] = *item.sku;
        items.append(line);
    }
    return {
        {"id", order.id},
        {"amount", order.amount.toString()},
        {"prepaidAmount", order.prepaidAmount.toString()},
        {"mcc", qint64{order.mcc}},
        {"items", items},
    };
}

std::optional<Order> orderFromJson(const QJsonObject& json)
{
    const auto amount = parvelo::Decimal::parse(json["amount"].toString());
    const auto prepaid = parvelo::Decimal::parse(json["prepaidAmount"].toString("0"));
    if (!amount || !prepaid)
        return std::nullopt;

    // A missing id stays empty: the shop window then looks for the basket's earlier order, while
    // the order book refuses such an entry.
    Order order{
        .id = json["id"].toString(),
        .amount = *amount,
        .prepaidAmount = *prepaid,
        .mcc = json["mcc"].toInteger(homeFurnishingsMcc),
    };
    for (const QJsonValue item : json["items"].toArray()) {
        const auto price = parvelo::Decimal::parse(item["price"].toString());
        if (!price)
            return std::nullopt;
        // No sku and an empty sku are different items to `isSameItem`, so only a text counts as
        // one.
        const QJsonValue sku = item["sku"];
        order.items.push_back({
            .name = item["name"].toString(),
            .quantity = item["quantity"].toInteger(1),
            .price = *price,
            .sku = sku.isString() ? std::optional(sku.toString()) : std::nullopt,
        });
    }
    return order;
}

bool isSameBasket(const Order& one, const Order& other)
{
    // Items are compared pair by pair, so the same items in another order make another basket.
    return one.amount == other.amount && one.prepaidAmount == other.prepaidAmount && one.mcc == other.mcc
           && std::ranges::equal(one.items, other.items, isSameItem);
}

QString roubles(const parvelo::Decimal& amount)
{
    // 7479.9 becomes "7479.90" with the point at 4: "7479" is grouped as a whole number, "90" is
    // copied as it is.
    const QString fixed = amount.toFixed(2);
    const auto point = fixed.indexOf('.');
    const QLocale russian(QLocale::Russian);
    return russian.toString(fixed.left(point).toLongLong()) + russian.decimalPoint() + fixed.mid(point + 1)
           + QStringLiteral(u"\u00A0₽");
}

} // namespace shop
