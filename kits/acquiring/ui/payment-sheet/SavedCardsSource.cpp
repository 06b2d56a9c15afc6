/*
 * Keeps one card list provider for the current customer and sends list updates and new cards along
 * the right roads. Asking for a provider by customer key chooses the customer, and it must come
 * before a card is added, since the addition goes to the provider made there. A new card takes two
 * handlers with it: one hands the device check to the method runner, the other hands the
 * confirmation to the attach-card road.
 */
#include "kits/acquiring/ui/payment-sheet/SavedCardsSource.h"

#include "kits/acquiring/ui/payment-sheet/AcquiringUIError.h"
#include "platform/core/Lifetime.h"

#include <utility>

namespace parvelo::acquiring {

SavedCardsSource::SavedCardsSource(std::shared_ptr<AcquiringSdk> sdk, std::shared_ptr<PaymentSheetSession> session,
                                   AttachCardConfirmation confirmation,
                                   std::shared_ptr<ThreeDSMethodRunner> methodRunner)
    : m_sdk(std::move(sdk))
    , m_session(std::move(session))
    , m_confirmation(std::move(confirmation))
    , m_methodRunner(std::move(methodRunner))
{
}

std::shared_ptr<CardListDataProvider>
SavedCardsSource::cardListDataProvider(const QString& customerKey,
                                       const std::shared_ptr<CardListDataSourceStatusListener>& statusListener)
{
    // The same key keeps the provider at hand. Asking for "a" and then "b" makes a second provider
    // and lets go of the first.
    if (!m_provider || m_provider->customerKey() != customerKey) {
        m_provider = std::make_shared<CardListDataProvider>(m_sdk, customerKey);
    }
    // Set on each call, also for a kept provider, so a call without a listener puts this object
    // back in the place of an earlier listener.
    m_provider->dataSourceStatusListener = statusListener ? statusListener : shared_from_this();
    return m_provider;
}

void SavedCardsSource::addCard(const QString& number, const QString& expDate, const QString& cvc,
                               std::shared_ptr<AcquiringView> /*addCardViewPresenter*/,
                               std::shared_ptr<AcquiringAlertViewProtocol> alertViewHelper,
                               Completion<std::optional<PaymentCard>> completeHandler)
{
    // No customer has been chosen yet, so the handler hears of the error before this method
    // returns.
    if (!m_provider) {
        completeHandler(std::unexpected(AcquiringUIError::noCardProvider));
        return;
    }
    const auto checkType = addCardNeedSetCheckTypeHandler ? addCardNeedSetCheckTypeHandler() : PaymentCardCheckType::no;
    m_provider->addCard({.pan = number, .validThru = expDate, .cvc = cvc, .checkType = checkType},
                        addCardHandlers(std::move(alertViewHelper)), std::move(completeHandler));
}

void SavedCardsSource::cardsListUpdated(const CardListStatus& status)
{
    // Both targets are held weakly and looked up on each update, so one that has gone is passed
    // over and the other is still told.
    if (const auto listener = cardsListView.lock()) {
        listener->cardsListUpdated(status);
    }
    if (const auto sheet = m_session->acquiringView.lock()) {
        sheet->cardsListUpdated(status);
    }
}

AddCardHandlers SavedCardsSource::addCardHandlers(std::shared_ptr<AcquiringAlertViewProtocol> alertViewHelper) const
{
    // Holds a bare reference to the runner and does not keep it alive, hence the `ifAlive` around
    // it below.
    const auto checkDevice = [&runner = *m_methodRunner](const QString& tdsServerTransID, const QString& methodURL) {
        runner.threeDSMethodCheck({.tdsServerTransID = tdsServerTransID, .threeDSMethodURL = methodURL});
    };
    // Works on its own copy of the confirmation, so it does not depend on this object still being
    // there when the card is confirmed.
    const auto confirm = [confirmation = m_confirmation, alertViewHelper = std::move(alertViewHelper)](
                             const AttachCardPayload& payload, const QString& messageVersion,
                             const Completion<AddCardConfirmation>& done) {
        confirmation.confirmAttachCard(payload, messageVersion, alertViewHelper, done);
    };
    return {.checkDeviceHandler = ifAlive(m_methodRunner, checkDevice), .confirmationHandler = confirm};
}

} // namespace parvelo::acquiring
