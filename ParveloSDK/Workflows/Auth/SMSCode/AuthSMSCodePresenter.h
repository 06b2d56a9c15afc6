/*
 * Declares the presenter behind the SMS page. The screen calls its public methods with what the
 * page did, and the outcome leaves through the Navigation callbacks. The view is attached
 * separately with setView, which has to happen before loadAuthPage or the page is not requested.
 */
#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Services/Orders/Scoring/IBRKScoringFacade.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodeView.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/IAuthSMSCodePresenter.h"
#include "ParveloSDK/Workflows/Auth/SMSCodeRequestedEvent.h"
#include "platform/core/Error.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Completes the sign-in that the SMS page has confirmed, creates the order and says where the flow goes with it.
class AuthSMSCodePresenter final : public IAuthSMSCodePresenter,
                                   public std::enable_shared_from_this<AuthSMSCodePresenter> {
public:
    struct Navigation {
        std::function<void()> onOrderCanceled;
        std::function<void(const ScoringRejectedParams&)> onOrderRejected;
        // Called for an order ready to be paid, whether it came that way from creation or was
        // approved by scoring.
        std::function<void(const OrderStatus&)> onPaymentRequested;
        std::function<void(const OrderStatus&)> onScoringRequested;
        // A refusal by the page fills both arguments, a failed code exchange only the error, and
        // an unreadable callback neither.
        std::function<void(const std::optional<Error>&, const std::optional<QString>& ssoErrorCode)> onAuthError;
        // The error is empty when the page could not be loaded, and set when order creation or
        // scoring failed.
        std::function<void(const std::optional<Error>&)> onSomethingWrong;
        // Called when scoring polling reports that the authorization no longer holds.
        std::function<void()> onAuthRevoked;
        std::function<void()> onPrematurelyPaid;
    };

    AuthSMSCodePresenter(SMSCodeRequestedEvent request, std::shared_ptr<CommonDIContext> di, Navigation navigation);

    void setView(std::weak_ptr<AuthSMSCodeView> view) { m_view = std::move(view); }

    void loadAuthPage() override;
    void finishAuthorization(const QString& code, const std::vector<net::HttpCookie>& cookies) override;
    void finishWithErrorCallback(const SSOCallbackParser::Refusal& refusal) override;
    void finishWithUnreadableCallback() override;
    void authPageLoadingFailed() override;

private:
    void createOrder();
    void handleOrderStatus(const OrderStatus& orderStatus);
    void startScoringPolling(const OrderStatus& orderStatus);
    void handleScoringDecision(const BRKScoringFacadeSuccess& decision);
    void handleScoringFailure(const BRKScoringFacadeError& error);

    // Holds the page's link together with the number and PKCE pair it was requested with; they are
    // used as one set.
    SMSCodeRequestedEvent m_request;
    std::shared_ptr<CommonDIContext> m_di;
    /// Set while the order is polled.
    std::shared_ptr<IBRKScoringFacade> m_scoringService;
    // Weak because the screen owns the presenter; a strong pointer back would keep both alive.
    std::weak_ptr<AuthSMSCodeView> m_view;
    Navigation m_navigation;
};

} // namespace parvelo
