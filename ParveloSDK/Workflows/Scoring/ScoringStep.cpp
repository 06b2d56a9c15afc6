#include "ParveloSDK/Workflows/Scoring/ScoringStep.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Navigation/GlobalNavigationController.h"
#include "ParveloSDK/Services/Networking/INetworkingService.h"
#include "ParveloSDK/Workflows/Contract/ParveloContractCoordinator.h"
#include "ParveloSDK/Workflows/Errors/OutcomeSheets.h"
#include "ParveloSDK/Workflows/Scoring/ScoringPresenter.h"
#include "ParveloSDK/Workflows/Scoring/ScoringViewController.h"
#include "platform/core/Lifetime.h"

namespace parvelo {

namespace {

void showContract(const std::weak_ptr<CommonCoordinatorAny>& coordinator, const std::shared_ptr<CommonDIContext>& di)
{
    if (const auto starter = coordinator.lock()) {
        const auto contract = std::make_shared<ParveloContractCoordinator>(di);
        starter->navigation().startNavigation(contract, std::make_shared<GlobalNavigationController>(), true, {});
    }
}

ScoringPresenter::Navigation makeNavigation(const std::weak_ptr<CommonCoordinatorAny>& coordinator,
                                            const std::shared_ptr<CommonDIContext>& di,
                                            const ScoringStepCompletion& finish)
{
    using enum ScoringOutcome;
    const OutcomeSheets sheets(coordinator, di);
    const auto finishing = [finish](ScoringOutcome outcome) { return std::bind_front(finish, outcome); };

    ScoringPresenter::Navigation navigation;
    navigation.onPaymentRequested = [finish](const OrderStatus& order) { finish(ScoringSuccess{order}); };
    navigation.onCanceled = [=] { sheets.showOrderCancelled(finishing(orderCancelled)); };
    navigation.onRejected = [=](const auto& params) { sheets.showRejection(params, finishing(scoringRejected)); };
    navigation.onErrorThatDismissesScoring = [=](const Error& error) {
        sheets.showTerminalError(error, finishing(terminalError));
    };
    navigation.onErrorThatIsJustShownOnTopOfScoring = [=](const Error& error) {
        sheets.showSomethingWrong(error, SomethingWrongSource::personalData);
    };
    navigation.onUserCanceledScoring = finishing(userCanceledScoring);
    navigation.onParveloContractRequested = [=] { showContract(coordinator, di); };
    navigation.onAuthRevoked = finishing(authorizationRevoked);
    navigation.onPrematurelyPaid = [=] { sheets.showOrderPaid(finishing(prematurelyPaid)); };
    return navigation;
}

fields::SuggestionsSession suggestionsSession(CommonDIContext& di)
{
    const auto& settings = di.settings().suggestions;
    if (!settings) {
        return {};
    }
    return {di.networkingService()->urlSession(), settings->baseUrl};
}

} // namespace

std::shared_ptr<ui::ViewController> makeScoringStep(const std::weak_ptr<CommonCoordinatorAny>& coordinator,
                                                    const OrderStatus& orderStatus,
                                                    const std::shared_ptr<CommonDIContext>& di,
                                                    const ScoringStepCompletion& completion)
{
    const auto navigation = makeNavigation(coordinator, di, ifAlive(coordinator, completion));
    const auto presenter = std::make_shared<ScoringPresenter>(orderStatus, di, navigation);
    auto screen = std::make_shared<ScoringViewController>(presenter, suggestionsSession(*di));
    presenter->setView(screen);
    return screen;
}

} // namespace parvelo
