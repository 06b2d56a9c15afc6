#pragma once

#include "ParveloSDK/Model/Order/OrderStatus.h"
#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Telemetry/AnalyticsParameters.h"
#include "ParveloSDK/Workflows/Errors/SomethingWrongCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentResult/PaymentResultCoordinator.h"
#include "kits/acquiring/api/payment/PaymentSourceData.h"
#include "platform/core/time/Seconds.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;
class PaymentProgressPresenter;
class PaymentProgressPresenterError;
struct ScoringRejectedParams;

enum class PaymentProgressCoordinatorResult {
    paymentSuccess,
    paymentFailure,
    paymentPending,
    orderCancelled,
    /// The customer cancelled the app-based 3-D Secure challenge, which its ACS answered.
    bankPageClosed,
    changePaymentMethodRequested,
    /// The customer left while the payment was running.
    userClosed,
    authRevoked,
    scoringDenied,
};

class GlobalNavigationController;

/// The sheet to start the coordinator in. It fades in whole: its spinner stands halfway down, so sliding up it would
/// first show a bare navigation bar over the screen below.
[[nodiscard]] std::shared_ptr<GlobalNavigationController> makePaymentProgressSheet();

/// Pays the order's first part behind the progress screen, and shows the sheet that the outcome calls for.
class PaymentProgressCoordinator : public NavigationCoordinator<PaymentProgressCoordinatorResult> {
public:
    PaymentProgressCoordinator(std::shared_ptr<CommonDIContext> di, OrderStatus orderStatus,
                               BRMAPayMethod analyticsPaymentMethod, acquiring::PaymentSourceData paymentSource);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;

    /// Only the end of the host's window can take this screen away, and money may have moved by then.
    [[nodiscard]] std::any resultWhenDismissed() const override;

private:
    using Outcome = PaymentProgressCoordinatorResult;

    void connect(PaymentProgressPresenter& presenter);
    /// Makes of a handler a closure that first takes the close confirmation down.
    template <class Handler>
    [[nodiscard]] auto afterAlert(Handler handler);
    void dismissAlert(std::function<void()> then);
    void confirmClose();
    void close();

    void showResult(PaymentResultCoordinator::Mode mode);
    void showOrderCancelled();
    void showBankPageClosed();
    void showPaymentOpen();
    void showWithTheBank(const QString& paymentId, std::optional<Seconds> timeLeft);
    void showPaymentsUnchecked();
    void showDeviceCannotPay(const PaymentProgressPresenterError& error);
    void showInAnotherWindow();
    void showRejection(const ScoringRejectedParams& params);
    void showPaymentError(const PaymentProgressPresenterError& error, const QString& eacqErrorCode);
    void showNoMoney();
    void showResumeError(const PaymentProgressPresenterError& error);
    void showUnrecordedFailure(const PaymentProgressPresenterError& error);
    void showSomethingWrong(std::optional<Error> error, CoordinatorCompletion<SomethingWrongCoordinator> completion);
    /// A completion for a sheet that leads to the same outcome however the customer leaves it.
    [[nodiscard]] auto finishing(std::optional<Outcome> outcome);
    /// A completion for a sheet that offers another payment method.
    [[nodiscard]] auto finishingAfterDecline();

    std::shared_ptr<CommonDIContext> m_di;
    OrderStatus m_orderStatus;
    BRMAPayMethod m_analyticsPaymentMethod;
    acquiring::PaymentSourceData m_paymentSource;
    std::weak_ptr<PaymentProgressPresenter> m_presenter;
    std::weak_ptr<ui::ViewController> m_screen;
    std::weak_ptr<ui::ViewController> m_presentedAlert;
};

} // namespace parvelo
