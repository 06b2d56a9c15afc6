#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "ParveloSDK/Workflows/Auth/AuthCoordinatorResult.h"
#include "ParveloSDK/Workflows/Auth/Phone/AuthPhonePresenter.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodePresenter.h"
#include "ParveloSDK/Workflows/Errors/OutcomeSheets.h"
#include "platform/ui/navigation/NavigationController.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Leads the customer from the phone number through the SMS code and, if the backend asks, the personal data.
/// The three screens share one stack, at whose bottom the phone screen stays.
class AuthCoordinator final : public ModalCoordinator<AuthCoordinatorResult> {
public:
    AuthCoordinator(std::optional<OrderStatus> existingOrderStatus, BRMAAuth launchedFromUserWantingToLogout,
                    std::shared_ptr<CommonDIContext> di);

private:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;
    /// A form that was left unsent, by going back from it or by taking the screens away, still waits for its order.
    [[nodiscard]] std::any resultWhenDismissed() const override;
    [[nodiscard]] AuthCoordinatorResult resultWhenLeft() const;
    [[nodiscard]] AuthPhonePresenter::Navigation phoneNavigation();
    [[nodiscard]] AuthSMSCodePresenter::Navigation smsCodeNavigation();

    void showSMSCode(const SMSCodeRequestedEvent& event);
    void showScoringOfNewOrder(const OrderStatus& orderStatus);
    void showScoring(const OrderStatus& orderStatus);
    void returnToPhone();

    void showAuthError(const std::optional<Error>& error, const std::optional<QString>& ssoErrorCode);
    /// The sheet that offers to try again, which `retry` does; its close ends the sign-in.
    void showSomethingWrong(const std::optional<Error>& error, const std::function<void()>& retry);
    void showOrderCancelled();
    void showRejection(const ScoringRejectedParams& params);
    void handlePrematurelyPaid();
    void finishWithNewOrder(const OrderStatus& orderStatus);

    [[nodiscard]] OutcomeSheets sheets();
    /// A callback that calls the member function for as long as the coordinator lives.
    template <class Method, class... Bound>
    [[nodiscard]] auto callback(Method method, Bound... bound);

    std::optional<OrderStatus> m_existingOrderStatus;
    BRMAAuth m_launchedFromUserWantingToLogout;
    std::shared_ptr<CommonDIContext> m_di;
    std::weak_ptr<ui::NavigationController> m_navigationController;
    std::weak_ptr<ui::ViewController> m_phoneController;
    std::weak_ptr<AuthPhonePresenter> m_phonePresenter;
    /// The number of the last SMS page shown, for which a new code may be asked.
    std::optional<QString> m_smsPhoneNumber;
    /// Of the last personal-data form shown.
    std::optional<OrderStatus> m_formOrderStatus;
};

} // namespace parvelo
