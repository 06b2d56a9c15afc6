/*
 * Turns the provider's cards into rows, and taps on rows back into cards. Loading and deletion
 * follow one path: show the loading state, ask the provider, then update cache and view together
 * and hide the loading state. The cache keeps the full cards because a row carries only what is
 * displayed.
 */
#include "kits/acquiring/ui/cards/list/CardListPresenter.h"

#include "kits/acquiring/ui/card-input/rules/PaymentSystemImageResolver.h"
#include "platform/core/Callback.h"
#include <algorithm>
#include <iterator>

namespace parvelo::acquiring {

namespace {

constexpr int shownDigitCount = 4;

// A pan ending in 4321 becomes "*4321"; one shorter than four characters is shown whole, since
// QString::right() then returns the entire string.
CardList::Card rowOf(const PaymentCard& card)
{
    return {
        .id = card.cardId,
        .pan = "*" + card.pan.right(shownDigitCount),
        .validThru = card.expDateFormatted().value_or(QString()),
        .icon = PaymentSystemImageResolver::resolve(card.pan),
    };
}

} // namespace

CardListPresenter::CardListPresenter(std::shared_ptr<IPaymentCardsProvider> provider)
    : m_provider(std::move(provider))
{
}

void CardListPresenter::viewDidLoad()
{
    // Comes first because the provider may complete within the call; in the other order
    // hideLoading() would run before showLoading() and the overlay would stay.
    showLoading();
    m_provider->fetchCards(ifAlive(m_lifetime, [this](const Result<PaymentCards>& cards) { cardsFetched(cards); }));
}

void CardListPresenter::didSelectCard(const CardList::Card& card)
{
    // The row is matched by id, and one whose card is no longer cached selects nothing.
    const auto cached = std::ranges::find(m_activeCardsCache, card.id, &PaymentCard::cardId);
    if (cached != m_activeCardsCache.end()) {
        // The handler gets a copy, so it stays valid even if the handler causes the cache to
        // change.
        callIfSet(onSelectCard, PaymentCard(*cached));
    }
}

void CardListPresenter::didTapAddNewCard()
{
    callIfSet(onAddNewCardTap);
}

void CardListPresenter::deleteCard(const CardList::Card& card)
{
    showLoading();
    // The callback keeps its own copy of the card, as the caller's reference may be gone when the
    // answer comes.
    m_provider->deactivateCard(
        card.id, ifAlive(m_lifetime, [this, card](const Result<void>& outcome) { deletionEnded(card, outcome); }));
}

void CardListPresenter::cardsFetched(const Result<PaymentCards>& cards)
{
    // Without a view the result is dropped and the cache stays as it was.
    const auto shownView = view.lock();
    if (!shownView) {
        return;
    }
    if (cards) {
        m_activeCardsCache = *cards;
        std::vector<CardList::Card> rows;
        std::ranges::transform(*cards, std::back_inserter(rows), rowOf);
        shownView->reload(rows);
    }
    // Runs after a failure too, which leaves the earlier rows and cache in place.
    shownView->hideLoading();
}

void CardListPresenter::deletionEnded(const CardList::Card& card, const Result<void>& outcome)
{
    const auto shownView = view.lock();
    if (!shownView) {
        return;
    }
    // Row and cached card go only after a successful removal; otherwise both stay and can still be
    // selected.
    if (outcome) {
        std::erase_if(m_activeCardsCache, [&](const PaymentCard& cached) { return cached.cardId == card.id; });
        shownView->remove(card);
    }
    shownView->hideLoading();
}

void CardListPresenter::showLoading()
{
    if (const auto shownView = view.lock()) {
        shownView->showLoading();
    }
}

} // namespace parvelo::acquiring
