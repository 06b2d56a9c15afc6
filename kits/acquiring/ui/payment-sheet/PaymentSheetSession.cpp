#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "platform/core/Callback.h"

#include <utility>

namespace parvelo::acquiring {

std::shared_ptr<ui::ViewController> PaymentSheetSession::presenter() const
{
    const auto host = presentingViewController.lock();
    return host && host->window() ? host->topmostPresentedViewController() : nullptr;
}

void PaymentSheetSession::closeSheet(std::function<void()> completion)
{
    if (const auto sheet = std::exchange(acquiringView, {}).lock()) {
        sheet->closeVC(std::move(completion));
    } else {
        callIfSet(std::move(completion));
    }
}

PaymentStatusResponse PaymentSheetSession::cancelledResponse() const
{
    PaymentStatusResponse response;
    response.status = PaymentStatus::cancelled;
    if (paymentInitResponseData) {
        response.orderId = paymentInitResponseData->orderId;
        response.paymentId = paymentInitResponseData->paymentId;
        response.amount = Decimal::fromKopecks(paymentInitResponseData->amount);
    } else {
        response.errorMessage = KorvoUILocalizable::alertMessageAddingCardCancel();
    }
    return response;
}

void PaymentSheetSession::cancelPayment() const
{
    callIfSet(onPaymentCompletionHandler, cancelledResponse());
}

} // namespace parvelo::acquiring
