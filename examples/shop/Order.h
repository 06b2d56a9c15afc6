#pragma once

#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QJsonObject>
#include <QString>

#include <optional>

namespace shop {

using Order = parvelo::ParveloPaymentConfiguration::Order;

[[nodiscard]] Order sampleOrder();

/// Reads a file like order.json beside this one. Amounts are texts, so that no kopeck is lost to floating point.
[[nodiscard]] std::optional<Order> readOrder(const QString& path);

/// The order as order.json writes it, with its id and everything else that makes it the order it is.
[[nodiscard]] QJsonObject toJson(const Order& order);
/// Reads what `toJson` writes, and order.json; none where an amount is not a number.
[[nodiscard]] std::optional<Order> orderFromJson(const QJsonObject& json);

/// Whether the two ask the customer to pay for the same thing, whatever their ids.
[[nodiscard]] bool isSameBasket(const Order& one, const Order& other);

/// "7 479,90 ₽". Money stays decimal on its way to the screen too.
[[nodiscard]] QString roubles(const parvelo::Decimal& amount);

} // namespace shop
