/*
 * Decides how much 3-D Secure work comes before a card payment is authorized: none, the version
 * check alone, or the check and then the issuer's method, which the owner runs. Each step starts
 * the next from its answer, and authorize() sends the paying request last.
 */
#include "kits/acquiring/payments/process/CardPaymentProcess.h"

#include "platform/core/Url.h"

namespace parvelo::acquiring {

CardPaymentProcess::CardPaymentProcess(PaymentProcessContext context,
                                       std::shared_ptr<IAcquiringThreeDSService> threeDsService)
    : AuthorizingPaymentProcess(std::move(context))
    , m_threeDsService(std::move(threeDsService))
{
}

void CardPaymentProcess::pay(const QString& paymentId)
{
    if (skipsVersionCheck()) {
        authorize(paymentId, std::nullopt, std::nullopt);
        return;
    }
    // Sent by plain send(), as the check cannot take money: the journal notes nothing, and a
    // failure ends the process.
    send(*m_threeDsService, &IAcquiringThreeDSService::check3DSVersion, {paymentId, paymentSource()},
         [this, paymentId](const Check3DSVersionPayload& payload) { runThreeDSMethodIfNeeded(paymentId, payload); });
}

bool CardPaymentProcess::skipsVersionCheck() const
{
    return std::holds_alternative<payment_source::ApplePay>(paymentSource())
           && std::holds_alternative<payment_flow::Full>(paymentFlow());
}

void CardPaymentProcess::runThreeDSMethodIfNeeded(const QString& paymentId, const Check3DSVersionPayload& payload)
{
    // Without both values the method cannot run. The version still goes along: with no device
    // info, authorize() leaves it out of the request but keeps it for an ACS challenge.
    if (!payload.tdsServerTransID || !payload.threeDSMethodURL) {
        authorize(paymentId, std::nullopt, payload.version);
        return;
    }
    const QUrl notificationURL = m_threeDsService->threeDSFacade().urlBuilder().url(ThreeDSPath::methodNotification);
    const Checking3DSURLData data{*payload.tdsServerTransID, *payload.threeDSMethodURL,
                                  absoluteString(notificationURL)};
    const auto goOn = [this, paymentId, version = payload.version](const ThreeDSDeviceInfo& deviceInfo) {
        authorize(paymentId, deviceInfo, version);
    };
    if (const auto owner = delegate()) {
        owner->paymentProcessNeedsThreeDSMethod(shared_from_this(), data, ifAlive(weak_from_this(), goOn));
    }
}

} // namespace parvelo::acquiring
