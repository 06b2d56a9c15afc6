#pragma once

#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"
#include "kits/acquiring/ui/payment-sheet/payment/SheetAuthorizer.h"
#include "platform/core/wallet/WalletDelegate.h"

#include <memory>
#include <optional>

namespace parvelo::acquiring {

/// Finishes the session's current payment with the token from the wallet's sheet. Once that sheet and the payment
/// sheet have closed, the session's completion handler hears the outcome. Made with `std::make_shared`.
class ApplePayAuthorization final : public WalletDelegate, public std::enable_shared_from_this<ApplePayAuthorization> {
public:
    ApplePayAuthorization(std::shared_ptr<PaymentSheetSession> session, SheetAuthorizer authorizer);

    void walletDidAuthorizePayment(const QByteArray& paymentData, Completion<void> handler) override;
    void walletDidFinish() override;

private:
    void authorizationDidEnd(const Result<PaymentStatusResponse>& outcome, const Completion<void>& handler);
    void reportIfSettled();

    std::shared_ptr<PaymentSheetSession> m_session;
    SheetAuthorizer m_authorizer;
    std::optional<Result<PaymentStatusResponse>> m_finishPaymentStatusResponse;
    bool m_isAuthorizing = false;
    bool m_hasWalletClosed = false;
};

} // namespace parvelo::acquiring
