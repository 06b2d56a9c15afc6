#pragma once

#include "platform/core/Replaceable.h"
#include "platform/core/wallet/WalletDelegate.h"
#include "platform/core/wallet/WalletPaymentRequest.h"

#include <functional>
#include <memory>

namespace parvelo {

/// The device's payment wallet (Apple Pay). Linux has none, so this one cannot pay. A host that has one derives from
/// it and installs it with `Wallet::current().set(...)` before a purchase starts. It is called on the main thread.
class Wallet {
public:
    virtual ~Wallet() = default;

    [[nodiscard]] static Replaceable<Wallet>& current();

    [[nodiscard]] virtual bool canMakePayments(const WalletCardSupport& supportedCards) const;

    /// Shows the sheet. Whatever the customer does, it ends with one call of `walletDidFinish`.
    virtual void present(const WalletPaymentRequest& request, std::weak_ptr<WalletDelegate> delegate);

    /// Takes the sheet away and then calls the completion.
    virtual void dismiss(std::function<void()> completion);
};

} // namespace parvelo
