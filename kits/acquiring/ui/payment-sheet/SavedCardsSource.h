#pragma once

#include "kits/acquiring/ui/cards/data/AcquiringCardListDataSourceDelegate.h"
#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/AttachCardConfirmation.h"
#include "kits/acquiring/ui/payment-sheet/confirmation/ThreeDSMethodRunner.h"

#include <functional>
#include <memory>

namespace parvelo::acquiring {

/// The saved cards of a facade's current customer, and the road by which one is added. Made with `std::make_shared`.
class SavedCardsSource final : public AcquiringCardListDataSourceDelegate,
                               public CardListDataSourceStatusListener,
                               public std::enable_shared_from_this<SavedCardsSource> {
public:
    SavedCardsSource(std::shared_ptr<AcquiringSdk> sdk, std::shared_ptr<PaymentSheetSession> session,
                     AttachCardConfirmation confirmation, std::shared_ptr<ThreeDSMethodRunner> methodRunner);

    /// Makes the customer the current one; the provider of another is dropped. The provider reports to the listener
    /// or, without one, to `cardsListView` and the payment sheet.
    std::shared_ptr<CardListDataProvider>
    cardListDataProvider(const QString& customerKey,
                         const std::shared_ptr<CardListDataSourceStatusListener>& statusListener = nullptr);
    [[nodiscard]] std::shared_ptr<CardListDataProvider> cardListDataProvider() const override { return m_provider; }

    /// Confirmations are shown above the session's host.
    void addCard(const QString& number, const QString& expDate, const QString& cvc,
                 std::shared_ptr<AcquiringView> addCardViewPresenter,
                 std::shared_ptr<AcquiringAlertViewProtocol> alertViewHelper,
                 Completion<std::optional<PaymentCard>> completeHandler) override;

    void cardsListUpdated(const CardListStatus& status) override;

    std::weak_ptr<CardListDataSourceStatusListener> cardsListView;
    /// Without it a card is added unchecked.
    std::function<PaymentCardCheckType()> addCardNeedSetCheckTypeHandler;

private:
    [[nodiscard]] AddCardHandlers addCardHandlers(std::shared_ptr<AcquiringAlertViewProtocol> alertViewHelper) const;

    std::shared_ptr<AcquiringSdk> m_sdk;
    std::shared_ptr<PaymentSheetSession> m_session;
    AttachCardConfirmation m_confirmation;
    std::shared_ptr<ThreeDSMethodRunner> m_methodRunner;
    std::shared_ptr<CardListDataProvider> m_provider;
};

} // namespace parvelo::acquiring
