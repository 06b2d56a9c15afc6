#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Services/Orders/Scoring/IBRKScoringFacade.h"
#include "ParveloSDK/Workflows/Scoring/IScoringPresenter.h"
#include "ParveloSDK/Workflows/Scoring/IScoringViewController.h"
#include "platform/core/Error.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Prefills the personal-data form, sends it for scoring and reports the decision.
class ScoringPresenter final : public IScoringPresenter, public std::enable_shared_from_this<ScoringPresenter> {
public:
    struct Navigation {
        std::function<void(const OrderStatus&)> onPaymentRequested;
        std::function<void()> onCanceled;
        std::function<void(const ScoringRejectedParams&)> onRejected;
        /// No failure of the form's request is grave enough for this.
        std::function<void(const Error&)> onErrorThatDismissesScoring;
        std::function<void(const Error&)> onErrorThatIsJustShownOnTopOfScoring;
        std::function<void()> onUserCanceledScoring;
        std::function<void()> onParveloContractRequested;
        std::function<void()> onAuthRevoked;
        std::function<void()> onPrematurelyPaid;
    };

    ScoringPresenter(OrderStatus orderStatus, std::shared_ptr<CommonDIContext> di, Navigation navigation);

    void setView(std::weak_ptr<IScoringViewController> view) { m_view = std::move(view); }

    void viewDidLoad() override;
    void doneTapped(const ScoringForm& form) override;
    void closeTapped() override;
    void contractTapped() override;
    void formWillDisappear(const ScoringDraft::Values& typed) override;

private:
    [[nodiscard]] ScoringFormUpdate initialUpdate() const;
    void startFilling(const ScoringForm& form, const std::optional<QString>& sessionId);
    void handleDecision(const BRKScoringFacadeSuccess& decision);
    void handleFailure(const BRKScoringFacadeError& error);
    void setBusy(bool isBusy);

    std::weak_ptr<IScoringViewController> m_view;
    OrderStatus m_orderStatus;
    std::shared_ptr<CommonDIContext> m_di;
    Navigation m_navigation;
    /// Set while a request is in flight.
    std::shared_ptr<IBRKScoringFacade> m_scoringService;
};

} // namespace parvelo
