#pragma once

#include "ParveloSDK/Navigation/Coordinator.h"
#include "ParveloSDK/Workflows/Auth/AuthCoordinatorResult.h"
#include "ParveloSDK/Workflows/Errors/OutcomeSheets.h"
#include "ParveloSDK/Workflows/Payment/PayWithNewCard/PayWithNewCardCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentMethods/PaymentMethodsCoordinator.h"
#include "ParveloSDK/Workflows/Payment/PaymentProgress/PaymentProgressCoordinator.h"
#include "ParveloSDK/Workflows/Schedule/ScheduleCoordinatorResult.h"
#include "ParveloSDK/Workflows/Schedule/SchedulePresenter.h"
#include "ParveloSDK/Workflows/Scoring/StandaloneScoringResult.h"

#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// Drives a purchase from the payment schedule to its end: it turns each outcome of the schedule, and of the steps
/// that open over it, into the next step or the flow's result. A step that is left without a result changes nothing,
/// but for a sign-in: the schedule then shows whoever is signed in, and the order that they left unfinished.
class ScheduleCoordinator final : public NavigationCoordinator<ScheduleCoordinatorResult> {
public:
    explicit ScheduleCoordinator(std::shared_ptr<CommonDIContext> di);

protected:
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() override;
    /// A paid order's schedule taken away, as with the host's window, ends as leaving it does.
    [[nodiscard]] std::any resultWhenDismissed() const override;

private:
    using RetryAction = void (SchedulePresenter::*)();

    [[nodiscard]] SchedulePresenter::Navigation makeNavigation();

    void startAuth(const ScheduleAuthRequestedEvent& event);
    void startScoring(const OrderStatus& orderStatus);
    void startPaymentMethods(const OrderStatus& orderStatus);
    void startPayWithNewCard(const OrderStatus& orderStatus);
    void startPaymentProgress(const OrderStatus& orderStatus, BRMAPayMethod paymentMethod,
                              acquiring::PaymentSourceData paymentSource);
    void showSomethingWrong(const Error& error, RetryAction retry);

    /// What follows a sheet that ends the flow.
    [[nodiscard]] OutcomeSheets::Continuation finishing(ScheduleCoordinatorResult result);

    /// The completion of a step: passes its result, if it has one, to the handler.
    template <class Handler>
    [[nodiscard]] auto onResult(Handler handler);

    void handle(const AuthCoordinatorResult& result);
    void handle(AuthOutcome outcome);
    void handle(const StandaloneScoringResult& result);
    void handle(ScoringOutcome outcome);
    void handle(const PaymentMethodCoordinatorResult& result, const OrderStatus& orderStatus);
    void handle(PayWithNewCardCoordinatorResult result, const OrderStatus& orderStatus);
    void handle(PaymentProgressCoordinatorResult result, const OrderStatus& orderStatus);

    /// Once no earlier payment of the order stands in the way.
    void offerPaymentMethods(const OrderStatus& orderStatus);
    void continueWithNewOrder(const OrderStatus& orderStatus);
    void holdFinishedScreens();
    void signInEnded(const std::optional<OrderStatus>& unfinishedOrder);
    void handleAuthorizationRevoked();

    const std::shared_ptr<CommonDIContext> m_di;
    /// Owned by its screen.
    std::weak_ptr<SchedulePresenter> m_schedulePresenter;
    /// Of the customer signed in: a sign-in forgets it.
    LastCardChoice m_lastCardChoice;
};

} // namespace parvelo
