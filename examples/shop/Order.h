#pragma once

#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QString>

#include <optional>

namespace shop {

using Order = parvelo::ParveloPaymentConfiguration::Order;

[[nodiscard]] Order sampleOrder();

/// Reads a file like order.json beside this one. Amounts are texts, so that no kopeck is lost to floating point.
[[nodiscard]] std::optional<Order> readOrder(const QString& path);

} // namespace shop
