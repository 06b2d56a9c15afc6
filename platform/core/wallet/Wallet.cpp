/*
 * Acts as the wallet of a device that has none: it declines payments and reports a presented sheet
 * as finished at once, so that a waiting delegate is not left hanging.
 */
#include "platform/core/wallet/Wallet.h"

#include "platform/core/Callback.h"

#include <utility>

namespace parvelo {

Replaceable<Wallet>& Wallet::current()
{
    static Replaceable<Wallet> wallet(std::make_shared<Wallet>());
    return wallet;
}

bool Wallet::canMakePayments(const WalletCardSupport&) const
{
    return false;
}

void Wallet::present(const WalletPaymentRequest&, std::weak_ptr<WalletDelegate> delegate)
{
    if (const auto listener = delegate.lock()) {
        listener->walletDidFinish();
    }
}

void Wallet::dismiss(std::function<void()> completion)
{
    callIfSet(std::move(completion));
}

} // namespace parvelo
