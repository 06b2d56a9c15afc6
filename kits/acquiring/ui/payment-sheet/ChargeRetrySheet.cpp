#include "kits/acquiring/ui/payment-sheet/ChargeRetrySheet.h"

#include "kits/acquiring/ui/payment-sheet/screen/AcquiringPaymentViewController.h"
#include "platform/core/Callback.h"

#include <utility>

namespace parvelo::acquiring {

namespace {

/// The choice is reported once the sheet has gone, so that a challenge can take its place.
void payOnce(AcquiringView& sheet, IChargeRetrySheet::Choice& pendingChoice)
{
    const auto source = sheet.cardRequisites();
    if (source && pendingChoice) {
        sheet.closeVC([source, onChoice = std::exchange(pendingChoice, nullptr)] { onChoice(source); });
    }
}

} // namespace

ChargeRetrySheet::ChargeRetrySheet(PaymentSheetEntry entry)
    : m_entry(std::move(entry))
{
}

ChargeRetrySheet::~ChargeRetrySheet()
{
    m_sheetDestruction.reset();
    const auto sheet = m_sheet.lock();
    if (sheet && sheet->onCancelPayment) {
        sheet->closeVC({});
    }
}

void ChargeRetrySheet::presentChargeRetry(const std::shared_ptr<ui::ViewController>& presenter,
                                          const QString& customerKey, std::int64_t cardParentId, Choice onChoice)
{
    const auto askForCVC = [cardParentId](const std::shared_ptr<AcquiringView>& shown) {
        shown->changedStatus(view_status::PaymentWainingCVC{cardParentId});
    };
    const auto sheet = m_entry.presentAcquiringPaymentView(
        presenter, {.customerKey = customerKey, .loadCards = true, .onPresenting = askForCVC});

    const auto pendingChoice = std::make_shared<Choice>(std::move(onChoice));
    const auto cancel = [pendingChoice] { callOnce(*pendingChoice, std::nullopt); };
    sheet->onTouchButtonPay = [&owner = *sheet, pendingChoice] { payOnce(owner, *pendingChoice); };
    sheet->onCancelPayment = cancel;
    // A sheet that is dropped while covered, or before it has shown, never hears that it disappears.
    m_sheetDestruction = sheet->observeDestruction(cancel);
    m_sheet = sheet;
}

} // namespace parvelo::acquiring
