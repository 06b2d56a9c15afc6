#pragma once

#include "platform/core/Decimal.h"

#include <QString>

#include <vector>

namespace parvelo {

/// A card scheme that a merchant takes.
enum class WalletNetwork { masterCard, visa, maestro, mir };

/// A kind of card, or a check, that a merchant asks of the cards it takes.
enum class WalletCapability { threeDSecure, credit, debit };

/// The cards that a merchant accepts.
struct WalletCardSupport {
    std::vector<WalletNetwork> networks{};
    std::vector<WalletCapability> capabilities{};

    bool operator==(const WalletCardSupport&) const = default;
};

/// One line of the wallet's sheet.
struct WalletSummaryItem {
    QString label{};
    Decimal amount{};

    bool operator==(const WalletSummaryItem&) const = default;
};

/// What a wallet is asked to pay, for its own sheet.
struct WalletPaymentRequest {
    /// ISO 4217, such as "RUB".
    QString currencyCode{};
    /// ISO 3166, such as "RU".
    QString countryCode{};
    QString merchantIdentifier{};
    std::vector<WalletSummaryItem> paymentSummaryItems{};
    WalletCardSupport supportedCards{};
};

} // namespace parvelo
