/*
 * Stands in for the wallet's sheet: present keeps the delegate and notes an amount, and the test
 * then calls cancel or authorize as the customer would.
 */
#pragma once

#include "platform/core/wallet/Wallet.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace parvelo::test {

/// A wallet whose sheet the test answers.
class FakeWallet final : public Wallet {
public:
    bool canMakePayments(const WalletCardSupport&) const override { return isAvailable; }

    void present(const WalletPaymentRequest& request, std::weak_ptr<WalletDelegate> delegate) override
    {
        // Takes the last summary item, so the request must have at least one.
        amounts.push_back(request.paymentSummaryItems.back().amount);
        m_delegate = std::move(delegate);
    }

    void dismiss(std::function<void()> completion) override { completion(); }

    void cancel() { m_delegate.lock()->walletDidFinish(); }

    void authorize(const QByteArray& paymentData)
    {
        // Held across both calls, so the delegate cannot go between them; present must have come
        // first.
        const auto delegate = m_delegate.lock();
        delegate->walletDidAuthorizePayment(paymentData, [](const auto&) {});
        delegate->walletDidFinish();
    }

    bool isAvailable = false;
    std::vector<Decimal> amounts;

private:
    std::weak_ptr<WalletDelegate> m_delegate;
};

} // namespace parvelo::test
