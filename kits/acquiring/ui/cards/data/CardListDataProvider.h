#pragma once

#include "kits/acquiring/ui/cards/data/AddCardOptions.h"
#include "kits/acquiring/ui/cards/data/CardListDataSourceStatusListener.h"
#include "platform/core/Result.h"
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::acquiring {

class AcquiringSdk;

/// Loads, adds and removes the saved cards of one customer. Made with `std::make_shared`; it lives on the main queue,
/// and every handler and completion runs there, after the call has returned.
class CardListDataProvider final : public std::enable_shared_from_this<CardListDataProvider> {
public:
    /// Takes the active cards, which after a failure are the previous ones.
    using FetchCompletion = std::function<void(const PaymentCards& activeCards, const std::optional<Error>& error)>;

    CardListDataProvider(std::shared_ptr<AcquiringSdk> coreSDK, QString customerKey);

    [[nodiscard]] const QString& customerKey() const { return m_customerKey; }
    [[nodiscard]] const CardListStatus& fetchStatus() const { return m_fetchStatus; }
    [[nodiscard]] bool isLoading() const { return std::holds_alternative<fetch_status::Loading>(m_fetchStatus); }

    /// Every card of the last list, whatever its status.
    [[nodiscard]] const PaymentCards& dataSource() const { return m_dataSource; }
    [[nodiscard]] const PaymentCards& activeCards() const { return m_activeCards; }

    /// The listener hears of the loading within this call. Either closure may be empty.
    void fetch(std::function<void()> startHandler = {}, FetchCompletion completeHandler = {});

    /// Completes with the added card, or with none after a cancelled confirmation or when the new list doesn't show it.
    void addCard(const AddCardOptions& options, AddCardHandlers handlers,
                 Completion<std::optional<PaymentCard>> completeHandler);

    /// Completes with the card, marked as deleted; with none if the request failed or the list had no such card.
    void deactivateCard(const QString& cardId, std::function<void(std::optional<PaymentCard>)> completion);

    std::weak_ptr<CardListDataSourceStatusListener> dataSourceStatusListener;

private:
    void findAddedCard(const std::optional<QString>& cardId, AddCardConfirmation confirmation,
                       Completion<std::optional<PaymentCard>> completion);
    [[nodiscard]] std::optional<PaymentCard> markDeleted(const QString& cardId);
    void setCards(PaymentCards cards);
    void setStatus(CardListStatus status);

    std::shared_ptr<AcquiringSdk> m_coreSDK;
    QString m_customerKey;
    CardListStatus m_fetchStatus;
    PaymentCards m_dataSource;
    PaymentCards m_activeCards;
};

} // namespace parvelo::acquiring
