#include "ParveloSDK/Services/Orders/Payment/PaymentReports.h"

#include "kits/design/card-field/BRMCardNumberUtils.h"

#include <variant>

namespace parvelo {

namespace {

namespace payment_source = acquiring::payment_source;

constexpr char hookVersion[] = "3";
constexpr char paymentApp[] = "SDK";

bool isRecurrent(const acquiring::PaymentSourceData& source)
{
    return std::holds_alternative<payment_source::SavedCard>(source)
           || std::holds_alternative<payment_source::ParentPayment>(source);
}

std::optional<PaymentCardType> cardType(const acquiring::PaymentSourceData& source)
{
    return std::holds_alternative<payment_source::ApplePay>(source) ? std::optional(PaymentCardType::AP) : std::nullopt;
}

std::optional<QString> maskedPan(const acquiring::PaymentSourceData& source)
{
    const auto* card = std::get_if<payment_source::CardNumber>(&source);
    return card ? std::optional(design::BRMCardNumberUtils::masked(card->number)) : std::nullopt;
}

std::optional<BRKDemoFlow> successDemoFlow(std::optional<DemoFlowState> state)
{
    if (state == DemoFlowState::reject) {
        return BRKDemoFlow::reject;
    }
    if (state == DemoFlowState::paymentSuccess) {
        return BRKDemoFlow::paymentSuccess;
    }
    if (state == DemoFlowState::pendingPaymentSuccess || state == DemoFlowState::pendingPaymentFailure) {
        return BRKDemoFlow::pendingPayment;
    }
    return std::nullopt;
}

} // namespace

BRKFillPaymentSuccessRequest paymentSuccessReport(const PaymentDetails& details, std::optional<DemoFlowState> demoState)
{
    using enum PaymentOperationType;
    const BRKFillPaymentSuccessRequest::Payment payment{
        .paymentId = details.paymentId,
        .maskedPan = maskedPan(details.paymentSource),
        .rebillId = details.rebillId,
        .cardId = details.cardId,
        .cardType = cardType(details.paymentSource),
        .operationType = isRecurrent(details.paymentSource) ? recurrentFirstPay : firstPay,
        .setDefault = true,
        .hookVersion = hookVersion,
        .paymentApp = paymentApp,
    };
    return {.id = details.appId, .payment = payment, .demoFlow = successDemoFlow(demoState)};
}

BRKFillPaymentFailureRequest paymentFailureReport(const QString& orderId, const std::optional<QString>& paymentId,
                                                  const acquiring::PaymentSourceData& source,
                                                  std::optional<DemoFlowState> demoState)
{
    using enum PaymentFailureOperationType;
    const BRKFillPaymentFailureRequest::Payment payment{
        .paymentId = paymentId,
        .cardType = cardType(source),
        .operationType = isRecurrent(source) ? failRecurrentFirstPay : failFirstPay,
        .hookVersion = hookVersion,
        .paymentApp = paymentApp,
    };
    const auto demoFlow =
        demoState == DemoFlowState::paymentFail ? std::optional(BRKDemoFlow::paymentFail) : std::nullopt;
    return {.id = orderId, .payment = payment, .demoFlow = demoFlow};
}

} // namespace parvelo
