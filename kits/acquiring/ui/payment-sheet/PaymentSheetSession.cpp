/*
 * Holds what the sheets of a facade share: the host, the current sheet, the data of the opened
 * payment and the list of sheets that are paying. Host and sheets are referred to weakly, so each
 * use has to allow for their being gone. A cancellation is turned into an ordinary payment
 * response and goes to the same completion handler.
 */
#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "platform/core/Callback.h"

#include <algorithm>
#include <utility>

namespace parvelo::acquiring {

std::shared_ptr<ui::ViewController> PaymentSheetSession::presenter() const
{
    const auto host = presentingViewController.lock();
    // A host that is gone or not in a window cannot present, so the caller gets null and has to
    // check for it.
    return host && host->window() ? host->topmostPresentedViewController() : nullptr;
}

void PaymentSheetSession::closeSheet(std::function<void()> completion)
{
    // The session forgets the sheet before closing it, so a completion that opens a new sheet does
    // not have it cleared afterwards.
    if (const auto sheet = std::exchange(acquiringView, {}).lock()) {
        sheet->closeVC(std::move(completion));
    } else {
        // With no sheet to wait for, the completion runs within the call.
        callIfSet(std::move(completion));
    }
}

PaymentStatusResponse PaymentSheetSession::cancelledResponse() const
{
    PaymentStatusResponse response;
    response.status = PaymentStatus::cancelled;
    // Without the data of an opened payment, the identifiers and the amount keep their defaults
    // and the text speaks of adding a card.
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

std::shared_ptr<const void> PaymentSheetSession::markPaying(const std::weak_ptr<AcquiringView>& sheet)
{
    std::erase_if(m_paying, [](const Paying& paying) { return paying.mark.expired(); });
    // The value means nothing; the mark's lifetime does. The list holds it weakly, so the sheet
    // counts as paying until the last copy of the returned pointer is dropped, and a caller that
    // ignores the result ends it at once.
    auto mark = std::make_shared<const bool>(true);
    m_paying.push_back({sheet, mark});
    return mark;
}

bool PaymentSheetSession::isPaying(const std::weak_ptr<AcquiringView>& sheet) const
{
    // By owner, so that a sheet made later at the same address is not taken for one that is paying.
    return std::ranges::any_of(m_paying, [&sheet](const Paying& paying) {
        // Two weak pointers share an owner when neither orders before the other, and this holds
        // even after the sheet has been destroyed.
        return !paying.mark.expired() && !paying.sheet.owner_before(sheet) && !sheet.owner_before(paying.sheet);
    });
}

} // namespace parvelo::acquiring
