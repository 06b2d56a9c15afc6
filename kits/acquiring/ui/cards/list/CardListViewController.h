/*
 * Hosts CardListView and passes the presenter's calls on to it, so that the presenter depends on
 * ICardListViewInput alone.
 */
#pragma once

#include "kits/acquiring/ui/cards/list/CardListPresenter.h"
#include "kits/acquiring/ui/cards/list/CardListView.h"
#include "kits/acquiring/ui/cards/list/ICardListViewInput.h"
#include "kits/acquiring/ui/presentation/CustomViewLoadable.h"
#include <memory>

namespace parvelo::acquiring {

/// The customer's saved cards, to choose from and to delete.
class CardListViewController final : public CustomViewLoadable<CardListView>, public ICardListViewInput {
public:
    CardListViewController(CardListView::Style style, std::shared_ptr<CardListPresenter> presenter);

    void showLoading() override;
    void hideLoading() override;
    void reload(const std::vector<CardList::Card>& cards) override;
    void remove(const CardList::Card& card) override;

private:
    void loadView() override;
    void viewDidLoad() override;

    // Deletes nothing itself; the presenter is called only from the alert's destructive action.
    void askToDelete(const CardList::Card& card);

    // Kept from construction until loadView() makes the view with it.
    CardListView::Style m_style;
    // The owning side of the pair, as the presenter refers back to its view weakly.
    std::shared_ptr<CardListPresenter> m_presenter;
};

} // namespace parvelo::acquiring
