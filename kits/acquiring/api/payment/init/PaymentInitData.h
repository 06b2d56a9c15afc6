#pragma once

#include "kits/acquiring/api/payment/PaymentOptions.h"
#include "kits/acquiring/api/payment/init/PayType.h"
#include "kits/acquiring/api/receipt/Receipt.h"
#include "kits/acquiring/api/receipt/Shop.h"
#include "platform/core/json/Json.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace parvelo::acquiring {

/// The body of Init, which opens a payment.
struct PaymentInitData {
    /// In kopecks.
    std::int64_t amount = 0;
    QString orderId;
    std::optional<QString> customerKey{};
    std::optional<QString> description{};
    std::optional<PayType> payType{};
    std::optional<bool> savingAsParentPayment{};
    /// Sent as "DATA".
    std::optional<std::map<QString, QString>> paymentFormData{};
    std::optional<Receipt> receipt{};
    std::optional<std::vector<Shop>> shops{};
    std::optional<std::vector<Receipt>> receipts{};
    std::optional<QDateTime> redirectDueDate{};
    std::optional<QString> successURL{};
    std::optional<QString> failURL{};

    /// `isCharge` marks a payment that will be made by Charge, with a rebill id.
    [[nodiscard]] static PaymentInitData fromPaymentOptions(const PaymentOptions& options, bool isCharge);

    /// What is unset is left out, so a null in the result stands for a value that JSON cannot hold.
    [[nodiscard]] Json::Object toJson() const;

    bool operator==(const PaymentInitData&) const = default;
};

} // namespace parvelo::acquiring
