/*
 * Sits between the cards provider and the saved-card view. The view controller forwards its events
 * here, and results go back through ICardListViewInput.
 */
#pragma once

#include "kits/acquiring/ui/cards/data/IPaymentCardsProvider.h"
#include "kits/acquiring/ui/cards/list/ICardListAssembly.h"
#include "kits/acquiring/ui/cards/list/ICardListViewInput.h"
#include "platform/core/Lifetime.h"
#include <memory>

namespace parvelo::acquiring {

/// Loads the cards of the saved-card list, deletes them, and reports the customer's choice.
class CardListPresenter final : public ICardListModule {
public:
    explicit CardListPresenter(std::shared_ptr<IPaymentCardsProvider> provider);

    void viewDidLoad();
    void didSelectCard(const CardList::Card& card);
    void didTapAddNewCard();
    void deleteCard(const CardList::Card& card);

    // Weak because the view controller owns the presenter.
    std::weak_ptr<ICardListViewInput> view;

private:
    void cardsFetched(const Result<PaymentCards>& cards);
    void deletionEnded(const CardList::Card& card, const Result<void>& outcome);
    void showLoading();

    std::shared_ptr<IPaymentCardsProvider> m_provider;
    // Changes together with the view's rows, so that a shown row's id can be found here.
    PaymentCards m_activeCardsCache;
    // Guards the callbacks given to the provider, which capture a bare `this`.
    Lifetime m_lifetime;
};

} // namespace parvelo::acquiring
