#include "kits/acquiring/ui/polling/PaymentStart.h"

#include "platform/core/Overloaded.h"

#include <utility>
#include <variant>

namespace parvelo::acquiring {

namespace {

PaymentStatusResponse newPayment(const PaymentInitResponse& opened)
{
    return PaymentStatusResponse::make(true, 0, std::nullopt, opened.orderId, opened.paymentId, opened.amount,
                                       PaymentStatus::new_);
}

} // namespace

void startPaymentStage(KorvoUIPaymentService& paymentService, const AcquiringPaymentStageConfiguration& stage,
                       Completion<PaymentStatusResponse> completion)
{
    const Overloaded start{
        [&](const payment_stage::Init& init) {
            paymentService.initPayment(init.paymentData, [completion](const Result<PaymentInitResponse>& answer) {
                completion(mapValue(answer, newPayment));
            });
        },
        [&](const payment_stage::Finish& finish) {
            paymentService.getPaymentState(QString::number(finish.paymentId), std::move(completion));
        },
    };
    std::visit(start, stage.paymentStage);
}

PaymentStatusResponse makeCancelledResponse(const std::optional<PaymentStatusResponse>& payment)
{
    auto response = PaymentStatusResponse::make(false, 0, std::nullopt, {}, 0, 0, PaymentStatus::cancelled);
    if (payment) {
        response.orderId = payment->orderId;
        response.paymentId = payment->paymentId;
        response.amount = payment->amount;
    }
    return response;
}

} // namespace parvelo::acquiring
