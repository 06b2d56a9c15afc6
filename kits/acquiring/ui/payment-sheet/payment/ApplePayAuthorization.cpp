#include "kits/acquiring/ui/payment-sheet/payment/ApplePayAuthorization.h"

#include "kits/acquiring/api/errors/KorvoError.h"
#include "kits/acquiring/api/request/APIParameterKey.h"
#include "kits/acquiring/ui/payment-sheet/AcquiringUIError.h"
#include "platform/core/Callback.h"
#include "platform/core/wallet/Wallet.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

constexpr char messageVersion[] = "1";

/// The wallet must not show a tick for a payment that was answered without an error and yet not made.
Result<void> walletResultOf(const Result<PaymentStatusResponse>& outcome)
{
    if (!outcome) {
        return std::unexpected(outcome.error());
    }
    if (outcome->status == PaymentStatus::cancelled || outcome->status == PaymentStatus::rejected) {
        return std::unexpected(KorvoError{KorvoError::Code::rejected});
    }
    return {};
}

} // namespace

ApplePayAuthorization::ApplePayAuthorization(std::shared_ptr<PaymentSheetSession> session, SheetAuthorizer authorizer)
    : m_session(std::move(session))
    , m_authorizer(std::move(authorizer))
{
}

void ApplePayAuthorization::walletDidAuthorizePayment(const QByteArray& paymentData, Completion<void> handler)
{
    m_isAuthorizing = true;
    const auto complete = [self = shared_from_this(),
                           handler = std::move(handler)](const Result<PaymentStatusResponse>& outcome) {
        self->authorizationDidEnd(outcome, handler);
    };
    if (!m_session->paymentInitResponseData) {
        complete(std::unexpected(AcquiringUIError::noCurrentPayment));
        return;
    }

    const PaymentFinishData data{
        .paymentId = m_session->paymentInitResponseData->paymentId,
        .paymentSource = payment_source::ApplePay{QString::fromLatin1(paymentData.toBase64())},
        .source = APIParameterKey::applePay,
        .route = APIParameterKey::acq,
    };
    const auto onCancel = [complete, session = m_session] { complete(session->cancelledResponse()); };
    m_authorizer.finishAuthorize(data, messageVersion, {complete, onCancel});
}

void ApplePayAuthorization::walletDidFinish()
{
    Wallet::current()->dismiss([self = shared_from_this()] {
        self->m_hasWalletClosed = true;
        self->reportIfSettled();
    });
}

void ApplePayAuthorization::authorizationDidEnd(const Result<PaymentStatusResponse>& outcome,
                                                const Completion<void>& handler)
{
    m_isAuthorizing = false;
    m_finishPaymentStatusResponse = outcome;
    callIfSet(handler, walletResultOf(outcome));
    reportIfSettled();
}

void ApplePayAuthorization::reportIfSettled()
{
    // A wallet that closes early does not stop the payment, so its end is waited for.
    if (m_isAuthorizing || !std::exchange(m_hasWalletClosed, false)) {
        return;
    }
    if (const auto outcome = std::exchange(m_finishPaymentStatusResponse, std::nullopt)) {
        m_session->closeSheet(
            [session = m_session, outcome] { callIfSet(session->onPaymentCompletionHandler, *outcome); });
    } else if (!m_session->acquiringView.expired()) {
        m_session->closeSheet([session = m_session] { session->cancelPayment(); });
    }
}

} // namespace parvelo::acquiring
