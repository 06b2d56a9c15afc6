#pragma once

#include "platform/core/Result.h"

#include <QByteArray>

namespace parvelo {

/// Hears what the customer does on a wallet's sheet.
class WalletDelegate {
public:
    virtual ~WalletDelegate() = default;

    /// The customer has authorised the payment; `paymentData` is its encrypted token. The handler tells the sheet
    /// which outcome to show.
    virtual void walletDidAuthorizePayment(const QByteArray& paymentData, Completion<void> handler) = 0;

    /// The sheet is done, authorised or cancelled, and waits for `Wallet::dismiss`.
    virtual void walletDidFinish() = 0;
};

} // namespace parvelo
