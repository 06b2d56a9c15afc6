/*
 * Builds the two reports that tell the backend how a payment ended, one for success and one for
 * failure, out of the payment's details and the demo state. Both are plain values that hold no
 * payment source, so a caller can keep or resend them after the card data has gone.
 */
#include "ParveloSDK/Services/Orders/Payment/PaymentReports.h"

#include "ParveloSDK/Services/Orders/Payment/FirstPaymentCodes.h"
#include "kits/design/card-field/BRMCardNumberUtils.h"

#include <variant>

namespace parvelo {

namespace {

using namespace FirstPaymentCodes;

// An empty state equals none of these values, so outside a demo the report carries no demo flow.
// Both pending states map to `pendingPayment`, since the first report is the same whether the demo
// later succeeds or fails.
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

std::optional<QString> maskedCardNumber(const acquiring::PaymentSourceData& source)
{
    const auto* card = std::get_if<acquiring::payment_source::CardNumber>(&source);
    // A card source may come without its number, and then the report has no masked number rather
    // than a masked empty string.
    const bool hasNumber = card && !card->number.isEmpty();
    return hasNumber ? std::optional(design::BRMCardNumberUtils::masked(card->number)) : std::nullopt;
}

// A mask noted in the details wins over one made from the source: a payment reported from its
// record has a blank source, and only the noted mask is left.
BRKFillPaymentSuccessRequest paymentSuccessReport(const PaymentDetails& details, std::optional<DemoFlowState> demoState)
{
    const BRKFillPaymentSuccessRequest::Values::Payment payment{
        .paymentId = details.paymentId,
        .maskedPan = details.maskedPan ? details.maskedPan : maskedCardNumber(details.paymentSource),
        .rebillId = details.rebillId,
        .cardId = details.cardId,
        .cardType = cardType(details.paymentSource),
        .operationType = operationType(details.paymentSource),
        .setDefault = true,
        .hookVersion = hookVersion,
        .paymentApp = paymentApp,
    };
    return {.id = details.appId, .values = {.payment = payment, .demoFlow = successDemoFlow(demoState)}};
}

BRKFillPaymentFailureRequest paymentFailureReport(const QString& orderId, const std::optional<QString>& paymentId,
                                                  const acquiring::PaymentSourceData& source,
                                                  std::optional<DemoFlowState> demoState)
{
    const BRKFillPaymentFailureRequest::Values::Payment payment{
        .paymentId = paymentId,
        .cardType = cardType(source),
        .operationType = failureOperationType(source),
        .hookVersion = hookVersion,
        .paymentApp = paymentApp,
    };
    // Only `paymentFail` is passed on; any other demo state leaves the failure report without a
    // demo flow.
    const auto demoFlow =
        demoState == DemoFlowState::paymentFail ? std::optional(BRKDemoFlow::paymentFail) : std::nullopt;
    return {.id = orderId, .values = {.payment = payment, .demoFlow = demoFlow}};
}

} // namespace parvelo
