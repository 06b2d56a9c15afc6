#include "ParveloSDK/Services/Backend/Messages/BRKFillRequest.h"

namespace parvelo {

WireNames<BRKSDKAction> wireNames(BRKSDKAction)
{
    using enum BRKSDKAction;
    return {{scoring, "scoring"}, {getUser, "get-user"}, {cancel, "cancel"}};
}

Json BRKFillRequest::Values::toJson() const
{
    return Json::Object()
        .setIfPresent("contact", contact)
        .setIfPresent("payment", payment)
        .setIfPresent("juicyScore", juicyScore)
        .setIfPresent("demoFlow", demoFlow);
}

BRKFillRequest BRKFillRequest::scoring(const QString& orderId, const BRKFillContact& contact,
                                       const BRKJuicyScoreValues& juicyScore)
{
    return {
        .id = orderId,
        .values = Values{.contact = contact, .juicyScore = juicyScore},
        .actions = std::vector{BRKSDKAction::scoring},
    };
}

BRKFillRequest BRKFillRequest::paymentSuccess(const BRKFillPaymentSuccessRequest& request)
{
    return {
        .id = request.id,
        .values = Values{.payment = BRKFillPayment::paymentSuccess(request.values.payment),
                         .demoFlow = request.values.demoFlow},
    };
}

BRKFillRequest BRKFillRequest::paymentFailure(const BRKFillPaymentFailureRequest& request)
{
    return {
        .id = request.id,
        .values = Values{.payment = BRKFillPayment::paymentFailure(request.values.payment),
                         .demoFlow = request.values.demoFlow},
    };
}

Json BRKFillRequest::toJson() const
{
    return Json::Object{{"id", id}}.setIfPresent("values", values).setIfPresent("actions", actions);
}

} // namespace parvelo
