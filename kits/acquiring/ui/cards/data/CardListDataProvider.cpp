#include "kits/acquiring/ui/cards/data/CardListDataProvider.h"

#include "kits/acquiring/api/AcquiringSdk.h"
#include "kits/acquiring/ui/cards/data/CardAttachment.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/dispatch/OnMainQueue.h"
#include <algorithm>

namespace parvelo::acquiring {

namespace {

template <class Predicate>
std::optional<PaymentCard> firstCard(const PaymentCards& cards, Predicate matches)
{
    const auto card = std::ranges::find_if(cards, matches);
    return card == cards.end() ? std::nullopt : std::optional(*card);
}

std::optional<PaymentCard> cardWithId(const PaymentCards& cards, const std::optional<QString>& cardId)
{
    return firstCard(cards, [&](const PaymentCard& card) { return card.cardId == cardId; });
}

} // namespace

CardListDataProvider::CardListDataProvider(std::shared_ptr<AcquiringSdk> coreSDK, QString customerKey)
    : m_coreSDK(std::move(coreSDK))
    , m_customerKey(std::move(customerKey))
{
}

void CardListDataProvider::fetch(std::function<void()> startHandler, FetchCompletion completeHandler)
{
    const auto self = shared_from_this();
    setStatus(fetch_status::Loading());
    if (startHandler) {
        DispatchQueue::main().async(std::move(startHandler));
    }
    const auto finish = [this, self, completeHandler = std::move(completeHandler)](const Result<PaymentCards>& cards) {
        if (cards) {
            setCards(*cards);
        } else {
            setStatus(fetch_status::Failure{cards.error()});
        }
        callIfSet(completeHandler, m_activeCards, cards ? std::nullopt : std::optional(cards.error()));
    };
    m_coreSDK->getCardList({m_customerKey}, onMainQueue(finish));
}

void CardListDataProvider::addCard(const AddCardOptions& options, AddCardHandlers handlers,
                                   Completion<std::optional<PaymentCard>> completeHandler)
{
    const auto finish = [self = shared_from_this(),
                         completeHandler = std::move(completeHandler)](const Result<CardAttachment::Outcome>& outcome) {
        if (outcome) {
            self->findAddedCard(outcome->cardId, outcome->confirmation, completeHandler);
        } else {
            completeHandler(std::unexpected(outcome.error()));
        }
    };
    std::make_shared<CardAttachment>(m_coreSDK, options, std::move(handlers), finish)->start(m_customerKey);
}

void CardListDataProvider::deactivateCard(const QString& cardId,
                                          std::function<void(std::optional<PaymentCard>)> completion)
{
    const auto apply =
        ifAlive(weak_from_this(), [this](const Result<RemoveCardPayload>& answer) -> std::optional<PaymentCard> {
            if (answer) {
                return markDeleted(answer->cardId);
            }
            setStatus(fetch_status::Failure{answer.error()});
            return std::nullopt;
        });
    const auto finish = [apply, completion = std::move(completion)](const Result<RemoveCardPayload>& answer) {
        callIfSet(completion, apply(answer));
    };
    m_coreSDK->removeCard({.cardId = cardId, .customerKey = m_customerKey}, onMainQueue(finish));
}

void CardListDataProvider::findAddedCard(const std::optional<QString>& cardId, AddCardConfirmation confirmation,
                                         Completion<std::optional<PaymentCard>> completion)
{
    const auto isNew = [known = m_activeCards](const PaymentCard& card) { return !cardWithId(known, card.cardId); };
    fetch({}, [this, cardId, confirmation, isNew,
               completion = std::move(completion)](const PaymentCards& active, const std::optional<Error>& error) {
        if (confirmation == AddCardConfirmation::cancelled) {
            completion(std::nullopt);
        } else if (error) {
            completion(std::unexpected(*error));
        } else {
            const std::optional<PaymentCard> named = cardWithId(m_dataSource, cardId);
            completion(named ? named : firstCard(active, isNew));
        }
    });
}

std::optional<PaymentCard> CardListDataProvider::markDeleted(const QString& cardId)
{
    PaymentCards cards = m_dataSource;
    std::optional<PaymentCard> removed;
    for (PaymentCard& card : cards) {
        if (card.cardId == cardId) {
            card.status = PaymentCardStatus::deleted;
            removed = card;
        }
    }
    setCards(std::move(cards));
    return removed;
}

void CardListDataProvider::setCards(PaymentCards cards)
{
    m_dataSource = std::move(cards);
    m_activeCards = m_dataSource;
    std::erase_if(m_activeCards, [](const PaymentCard& card) { return card.status != PaymentCardStatus::active; });
    if (m_activeCards.empty()) {
        setStatus(fetch_status::Empty());
    } else {
        setStatus(fetch_status::Object<PaymentCards>{m_activeCards});
    }
}

void CardListDataProvider::setStatus(CardListStatus status)
{
    m_fetchStatus = status;
    if (const auto listener = dataSourceStatusListener.lock()) {
        listener->cardsListUpdated(status);
    }
}

} // namespace parvelo::acquiring
