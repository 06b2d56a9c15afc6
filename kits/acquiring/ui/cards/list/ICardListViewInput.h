#pragma once

#include "kits/acquiring/ui/cards/list/CardList.h"
#include <vector>

namespace parvelo::acquiring {

/// The saved-card list as its presenter sees it.
class ICardListViewInput {
public:
    virtual ~ICardListViewInput() = default;

    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void reload(const std::vector<CardList::Card>& cards) = 0;
    virtual void remove(const CardList::Card& card) = 0;
};

} // namespace parvelo::acquiring
