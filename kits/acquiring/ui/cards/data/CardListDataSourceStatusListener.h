/*
 * Names the list of saved cards and its fetch status, and declares the interface through which a
 * change of that status is announced.
 */
#pragma once

#include "kits/acquiring/api/cards/PaymentCard.h"
#include "kits/acquiring/ui/cards/data/FetchStatus.h"
#include <vector>

namespace parvelo::acquiring {

using PaymentCards = std::vector<PaymentCard>;

/// Its object is the active cards.
using CardListStatus = FetchStatus<PaymentCards>;

// CardListDataProvider holds its listener by weak pointer, so something else has to own it.
class CardListDataSourceStatusListener {
public:
    virtual ~CardListDataSourceStatusListener() = default;

    virtual void cardsListUpdated(const CardListStatus& status) = 0;
};

} // namespace parvelo::acquiring
