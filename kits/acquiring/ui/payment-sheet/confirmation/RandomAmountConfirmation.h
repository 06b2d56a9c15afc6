#pragma once

#include "kits/acquiring/ui/cards/data/AddCardOptions.h"
#include "kits/acquiring/ui/configuration/AcquiringAlertViewProtocol.h"
#include "kits/acquiring/ui/payment-sheet/PaymentSheetSession.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <memory>

namespace parvelo::acquiring {

class AcquiringSdk;
class RandomAmounCheckingViewController;

/// One check of the amount that was held on a card. Made with `std::make_shared`; its screen keeps it alive.
class RandomAmountConfirmation final : public std::enable_shared_from_this<RandomAmountConfirmation> {
public:
    RandomAmountConfirmation(std::shared_ptr<AcquiringSdk> sdk, std::shared_ptr<PaymentSheetSession> session,
                             QString requestKey, std::shared_ptr<AcquiringAlertViewProtocol> alertViewHelper);

    /// Completes once, after the screen has gone. A refused amount is also shown in an alert.
    void presentRandomAmountChecking(Completion<AddCardConfirmation> completion);

private:
    void submitRandomAmount(const Decimal& amount);
    void closeScreen(const Result<AddCardConfirmation>& outcome);
    void finish(const Result<AddCardConfirmation>& outcome);
    void showErrorWhenSettled(const Error& error);
    void showError(const Error& error) const;

    std::shared_ptr<AcquiringSdk> m_sdk;
    std::shared_ptr<PaymentSheetSession> m_session;
    QString m_requestKey;
    std::shared_ptr<AcquiringAlertViewProtocol> m_alertViewHelper;
    std::weak_ptr<RandomAmounCheckingViewController> m_screen;
    Completion<AddCardConfirmation> m_completion;
    bool m_isSubmitted = false;
};

} // namespace parvelo::acquiring
