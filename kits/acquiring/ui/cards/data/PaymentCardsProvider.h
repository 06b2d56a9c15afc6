#pragma once

#include "kits/acquiring/ui/cards/data/CardListDataProvider.h"
#include "kits/acquiring/ui/cards/data/IPaymentCardsProvider.h"
#include <memory>

namespace parvelo::acquiring {

class PaymentCardsProvider final : public IPaymentCardsProvider {
public:
    /// With `cacheOnly` a fetch sends nothing and completes within the call.
    enum class FetchingStrategy { cacheOnly, backendOnly };

    /// Stands for every removal that did not happen.
    enum class Failure { inconsistentState };

    PaymentCardsProvider(std::shared_ptr<CardListDataProvider> dataProvider, FetchingStrategy fetchingStrategy);

    void fetchCards(Completion<PaymentCards> completion) override;
    void deactivateCard(const QString& cardId, Completion<void> completion) override;

private:
    std::shared_ptr<CardListDataProvider> m_dataProvider;
    FetchingStrategy m_fetchingStrategy;
};

[[nodiscard]] ErrorInfo errorInfo(PaymentCardsProvider::Failure failure);

} // namespace parvelo::acquiring
