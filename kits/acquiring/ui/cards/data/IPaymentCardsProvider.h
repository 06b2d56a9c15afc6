#pragma once

#include "kits/acquiring/ui/cards/data/CardListDataSourceStatusListener.h"
#include "platform/core/Result.h"

namespace parvelo::acquiring {

/// The saved cards as the card list needs them.
class IPaymentCardsProvider {
public:
    virtual ~IPaymentCardsProvider() = default;

    virtual void fetchCards(Completion<PaymentCards> completion) = 0;
    virtual void deactivateCard(const QString& cardId, Completion<void> completion) = 0;
};

} // namespace parvelo::acquiring
