/*
 * Turns the carousel's card state into a payment source and decides whether that card is complete
 * enough to pay with.
 */
#include "kits/acquiring/ui/payment-sheet/screen/PaymentSheetCard.h"

#include "kits/acquiring/ui/card-input/rules/CardRequisitesValidator.h"

namespace parvelo::acquiring {

std::optional<PaymentSourceData> paymentSourceOf(const CardRequisitesState& card)
{
    if (const auto* saved = std::get_if<SavedCardRequisites>(&card)) {
        return payment_source::SavedCard{saved->card.cardId, saved->cvc};
    }
    const auto& [number, expDate, cvc] = std::get<NewCardRequisites>(card);
    if (!CardRequisitesValidator::validateCard(number, expDate, cvc)) {
        return std::nullopt;
    }
    return payment_source::CardNumber{*number, *expDate, *cvc};
}

bool isReadyToPay(const CardRequisitesState& card, bool savedCardNeedsCVC)
{
    if (const auto* saved = std::get_if<SavedCardRequisites>(&card)) {
        // A saved card with an empty CVC is ready when savedCardNeedsCVC is false, and otherwise
        // depends on the validator. The flag has no effect on a new card, whose CVC is checked
        // with its number and date.
        return !savedCardNeedsCVC || CardRequisitesValidator::validateCVC(saved->cvc);
    }
    return paymentSourceOf(card).has_value();
}

} // namespace parvelo::acquiring
