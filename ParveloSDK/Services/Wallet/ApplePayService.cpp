/*
 * Takes a payment through the device's wallet sheet and hands the encrypted data to the caller
 * once the sheet is gone. Authorization only stores the data; the finish callback then dismisses
 * the sheet, and the end of the dismissal triggers the handover. Each wallet callback hops to the
 * main queue before it touches the stored data or the completion.
 */
#include "ParveloSDK/Services/Wallet/ApplePayService.h"

#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo {

namespace {

constexpr char currencyCode[] = "RUB";
constexpr char countryCode[] = "RU";
constexpr char summaryItemLabel[] = "Парвело";

// Shared by the availability check and the request, so that the sheet accepts the same cards the
// check asked about.
WalletCardSupport supportedCards()
{
    return {
        .networks = {WalletNetwork::masterCard, WalletNetwork::visa, WalletNetwork::maestro, WalletNetwork::mir},
        .capabilities = {WalletCapability::threeDSecure, WalletCapability::credit, WalletCapability::debit},
    };
}

} // namespace

ApplePayService::ApplePayService(std::shared_ptr<IConfigStorage> configStorage)
    : m_configStorage(std::move(configStorage))
{
}

bool ApplePayService::canMakePayments() const
{
    const auto config = m_configStorage->config();
    // The wallet is asked only when a configuration is present and allows the payment.
    return config && config->isApplePayAvailable && m_wallet->canMakePayments(supportedCards());
}

void ApplePayService::presentPaymentRequest(const Decimal& amount, AuthorizationCompletion completion)
{
    const auto config = m_configStorage->config();
    if (!config) {
        return;
    }
    // Stored before the sheet is shown, so that it is in place whatever thread the wallet answers
    // on.
    m_authorizationCompletion = std::move(completion);
    const WalletPaymentRequest request{
        .currencyCode = currencyCode,
        .countryCode = countryCode,
        .merchantIdentifier = config->merchantId,
        .paymentSummaryItems = {{summaryItemLabel, amount}},
        .supportedCards = supportedCards(),
    };
    m_wallet->present(request, weak_from_this());
}

void ApplePayService::walletDidAuthorizePayment(const QByteArray& paymentData, Completion<void> handler)
{
    DispatchQueue::main().async(ifAlive(weak_from_this(), [this, paymentData] { m_encryptedData = paymentData; }));
    // Answers the wallet straight away, without waiting for the main queue to store the data.
    handler({});
}

void ApplePayService::walletDidFinish()
{
    DispatchQueue::main().async(ifAlive(weak_from_this(), [this] { finishAuthorization(); }));
}

void ApplePayService::finishAuthorization()
{
    const auto handOver = ifAlive(weak_from_this(), [this] { handOverPaymentData(); });
    // The dismissal may report on another thread, hence the second hop.
    m_wallet->dismiss([handOver] { DispatchQueue::main().async(handOver); });
}

void ApplePayService::handOverPaymentData()
{
    // Taking the data out empties the field, so a second finish hands over nothing. A cancelled
    // sheet stored none, and the completion stays uncalled.
    if (const auto paymentData = std::exchange(m_encryptedData, std::nullopt)) {
        callIfSet(m_authorizationCompletion, *paymentData);
    }
}

} // namespace parvelo
