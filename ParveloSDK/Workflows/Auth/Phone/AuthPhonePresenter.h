#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Model/Order/ScoringRejectedParams.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "ParveloSDK/Workflows/Auth/Phone/IAuthPhonePresenter.h"
#include "ParveloSDK/Workflows/Auth/Phone/IAuthPhoneView.h"
#include "ParveloSDK/Workflows/Auth/SMSCodeRequestedEvent.h"
#include "platform/core/Error.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Decides whether a phone number needs a new sign-in, or is the one signed in and can go on with an order.
class AuthPhonePresenter final : public IAuthPhonePresenter, public std::enable_shared_from_this<AuthPhonePresenter> {
public:
    struct Navigation {
        std::function<void(const SMSCodeRequestedEvent&)> onSMSCodeRequested;
        std::function<void(const std::optional<Error>&)> onSomethingWrong;
        std::function<void(const OrderStatus&)> onScoringRequested;
        std::function<void()> onCanceled;
        std::function<void(const ScoringRejectedParams&)> onRejected;
        std::function<void()> onPaymentWithInitialOrder;
        std::function<void(const OrderStatus&)> onPaymentWithNewOrder;
        std::function<void()> onDismiss;
    };

    AuthPhonePresenter(BRMAAuth launchedFromUserWantingToLogout, std::shared_ptr<CommonDIContext> di,
                       std::optional<OrderStatus> existingOrderStatus, Navigation navigation);

    void setView(std::weak_ptr<IAuthPhoneView> view) { m_view = std::move(view); }
    /// Coming back with the order's number then reuses the order instead of creating another.
    void rememberOrder(const OrderStatus& orderStatus);

    void viewDidLoad() override;
    [[nodiscard]] std::optional<QString> savedPhoneNumber() const override;
    void continueTapped(const QString& phoneNumber) override;

private:
    enum class OrderOrigin { initial, remembered, created };

    void signOut();
    void startLoginFromScratch(const QString& phoneNumber);
    void continueWithExistingAuth(const QString& phoneNumber);
    void createOrderWithExistingAuth();
    void handleOrderStatus(const OrderStatus& orderStatus, OrderOrigin origin);
    void setContinueButtonState(CTAButtonView::State state);

    BRMAAuth m_launchedFromUserWantingToLogout;
    std::shared_ptr<CommonDIContext> m_di;
    std::optional<OrderStatus> m_existingOrderStatus;
    /// By phone number.
    std::map<QString, OrderStatus> m_otherExistingOrders;
    std::weak_ptr<IAuthPhoneView> m_view;
    Navigation m_navigation;
    /// Of the customer who chose to leave on opening this screen; empty if the number was not kept.
    std::optional<QString> m_signedOutPhoneNumber;
};

} // namespace parvelo
