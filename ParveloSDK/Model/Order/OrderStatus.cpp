#include "ParveloSDK/Model/Order/OrderStatus.h"

#include <utility>

namespace parvelo {

namespace {

std::vector<ParveloPaymentCard> chargeableCards(const std::vector<BRKCard>& cards)
{
    std::vector<ParveloPaymentCard> chargeable;
    for (const BRKCard& card : cards) {
        if (card.rebillId && !card.rebillId->isEmpty()) {
            chargeable.push_back({card.id, *card.rebillId, card.pan, card.paymentSystem, card.logoFile});
        }
    }
    return chargeable;
}

} // namespace

OrderStatus::OrderStatus(QString phoneNumber, BRKOrderStatusResponse orderStatusResponse)
    : phoneNumber(std::move(phoneNumber))
    , orderStatusResponse(std::move(orderStatusResponse))
    , cards(chargeableCards(this->orderStatusResponse.cards))
{
}

} // namespace parvelo
