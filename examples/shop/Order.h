#pragma once

#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QString>

#include <optional>

namespace shop {

using Order = parvelo::ParveloPaymentConfiguration::Order;

[[nodiscard]] Order sampleOrder();

/// Reads a file like order.json beside this one. Amounts are texts, so that no kopeck is lost to floating point.
[[nodiscard]] std::optional<Order> readOrder(const QString& path);

/// Whether the two ask the customer to pay for the same thing, whatever their ids.
[[nodiscard]] bool isSameBasket(const Order& one, const Order& other);

/// "7 479,90 ₽". Money stays decimal on its way to the screen too.
[[nodiscard]] QString roubles(const parvelo::Decimal& amount);

} // namespace shop
