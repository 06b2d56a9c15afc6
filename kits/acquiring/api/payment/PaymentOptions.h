#pragma once

#include "kits/acquiring/api/receipt/Receipt.h"
#include "kits/acquiring/api/receipt/Shop.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

/// What is bought, and how it is registered.
struct OrderOptions {
    QString orderId;
    /// In kopecks.
    std::int64_t amount = 0;
    std::optional<QString> description{};
    std::optional<Receipt> receipt{};
    std::optional<std::vector<Shop>> shops{};
    std::optional<std::vector<Receipt>> receipts{};
    /// Lets the card be charged again by a rebill id.
    bool savingAsParentPayment = false;

    bool operator==(const OrderOptions&) const = default;
};

struct CustomerOptions {
    /// The key under which the acquirer keeps the customer's cards.
    QString customerKey;
    /// Where the receipt goes.
    std::optional<QString> email{};

    bool operator==(const CustomerOptions&) const = default;
};

/// Everything that is needed to open a payment.
struct PaymentOptions {
    OrderOptions orderOptions;
    std::optional<CustomerOptions> customerOptions{};
    /// The merchant's own entries of "DATA".
    std::optional<std::map<QString, QString>> paymentData{};
    /// The failed payment that this one repeats.
    std::optional<QString> failedPaymentId{};

    bool operator==(const PaymentOptions&) const = default;
};

} // namespace parvelo::acquiring
