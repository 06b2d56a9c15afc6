/*
 * Adapts CardListDataProvider's callbacks to the Result-based completions of
 * IPaymentCardsProvider. A fetch either answers from the cards the data provider holds or asks it
 * to load them, while a removal goes to the data provider under both strategies.
 */
#include "kits/acquiring/ui/cards/data/PaymentCardsProvider.h"

namespace parvelo::acquiring {

PaymentCardsProvider::PaymentCardsProvider(std::shared_ptr<CardListDataProvider> dataProvider,
                                           FetchingStrategy fetchingStrategy)
    : m_dataProvider(std::move(dataProvider))
    , m_fetchingStrategy(fetchingStrategy)
{
}

void PaymentCardsProvider::fetchCards(Completion<PaymentCards> completion)
{
    // The completion runs before fetchCards() returns here, so a caller has to show its loading
    // state before the call, not after it.
    if (m_fetchingStrategy == FetchingStrategy::cacheOnly) {
        completion(m_dataProvider->activeCards());
        return;
    }
    m_dataProvider->fetch(
        {}, [completion = std::move(completion)](const PaymentCards& cards, const std::optional<Error>& error) {
            // On failure `cards` still holds the previous list; it is dropped in favour of the
            // error.
            completion(error ? Result<PaymentCards>(std::unexpect, *error) : cards);
        });
}

void PaymentCardsProvider::deactivateCard(const QString& cardId, Completion<void> completion)
{
    m_dataProvider->deactivateCard(
        cardId, [completion = std::move(completion)](const std::optional<PaymentCard>& removed) {
            // The data provider gives no reason for a missing card, so every such case becomes the
            // same error.
            completion(removed ? Result<void>() : Result<void>(std::unexpect, Failure::inconsistentState));
        });
}

ErrorInfo errorInfo(PaymentCardsProvider::Failure failure)
{
    return {.domain = "PaymentCardsProvider.Failure", .code = static_cast<int>(failure)};
}

} // namespace parvelo::acquiring
