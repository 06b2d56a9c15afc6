#pragma once

#include <QString>

#include <optional>
#include <variant>

namespace parvelo::acquiring {

namespace payment_source {

/// A card that the customer typed in.
struct CardNumber {
    QString number;
    /// "MMYY".
    QString expDate;
    QString cvv;

    bool operator==(const CardNumber&) const = default;
};

/// A card that the acquirer keeps.
struct SavedCard {
    QString cardId;
    std::optional<QString> cvv{};

    bool operator==(const SavedCard&) const = default;
};

/// The card of an earlier payment, charged again by that payment's rebill id.
struct ParentPayment {
    QString rebuidId;

    bool operator==(const ParentPayment&) const = default;
};

struct ApplePay {
    QString base64Token;

    bool operator==(const ApplePay&) const = default;
};

struct YandexPay {
    QString base64Token;

    bool operator==(const YandexPay&) const = default;
};

} // namespace payment_source

/// What a customer pays with. It holds secrets in the clear: never log or store it.
using PaymentSourceData =
    std::variant<payment_source::CardNumber, payment_source::SavedCard, payment_source::ParentPayment,
                 payment_source::ApplePay, payment_source::YandexPay>;

} // namespace parvelo::acquiring
