#pragma once

#include "ParveloSDK/Services/Configuration/IConfigStorage.h"
#include "ParveloSDK/Services/Wallet/IApplePayService.h"
#include "platform/core/wallet/Wallet.h"

#include <memory>
#include <optional>

namespace parvelo {

/// Pays through the current `Wallet`, whose calls may come on any thread. Own it through a `shared_ptr`.
class ApplePayService final : public IApplePayService,
                              public WalletDelegate,
                              public std::enable_shared_from_this<ApplePayService> {
public:
    explicit ApplePayService(std::shared_ptr<IConfigStorage> configStorage);

    [[nodiscard]] bool canMakePayments() const override;
    void presentPaymentRequest(const Decimal& amount, AuthorizationCompletion completion) override;

    /// The sheet always shows success: whether the money moves is decided afterwards, by the acquiring service.
    void walletDidAuthorizePayment(const QByteArray& paymentData, Completion<void> handler) override;
    void walletDidFinish() override;

private:
    void finishAuthorization();
    void handOverPaymentData();

    const std::shared_ptr<IConfigStorage> m_configStorage;
    const std::shared_ptr<Wallet> m_wallet = Wallet::current().get();
    // Touched on the main thread only.
    std::optional<QByteArray> m_encryptedData;
    AuthorizationCompletion m_authorizationCompletion;
};

} // namespace parvelo
