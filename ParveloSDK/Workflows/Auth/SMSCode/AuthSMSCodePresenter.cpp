/*
 * Takes the sign-in from the SMS page's answer to the next screen. An authorization code is
 * exchanged for a session, the session allows an order to be created, and the order's stage picks
 * the navigation callback. An order that is still being filled but already has scoring and
 * autofill is first followed by the scoring service, whose decision then picks the callback. Each
 * asynchronous step starts the next from its own handler, so they run strictly in that order, and
 * a failure ends the chain with an error callback.
 */
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodePresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "ParveloSDK/Services/SSO/AuthCredentials.h"
#include "ParveloSDK/Services/SSO/ObtainAuthCredentialsParams.h"
#include "ParveloSDK/Services/Session/ISessionManager.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "ParveloSDK/Workflows/Auth/SMSCode/AuthSMSCodeError.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"

#include <chrono>
#include <utility>

namespace parvelo {

namespace {

constexpr std::chrono::seconds pageTimeout{60};
/// What the log calls the exchange of the code and the order's creation.
constexpr char authorizationOperation[] = "finishAuthorization(_:cookies:)";

} // namespace

AuthSMSCodePresenter::AuthSMSCodePresenter(SMSCodeRequestedEvent request, std::shared_ptr<CommonDIContext> di,
                                           Navigation navigation)
    : m_request(std::move(request))
    , m_di(std::move(di))
    , m_navigation(std::move(navigation))
{
}

void AuthSMSCodePresenter::loadAuthPage()
{
    m_di->analyticsService()->telephoneInputSmsCodeShown(m_di->partnerPaymentConfig().partner.id);
    if (const auto view = m_view.lock()) {
        view->load({.url = m_request.url, .timeout = pageTimeout});
    }
}

void AuthSMSCodePresenter::finishAuthorization(const QString& code, const std::vector<net::HttpCookie>& cookies)
{
    if (const auto view = m_view.lock()) {
        view->setLoading(true);
    }

    // A failed exchange is reported as an authorization error without an SSO code, because the
    // page itself did not refuse. The order is created only once there is a session.
    const auto handleSession = [this](const Result<AuthCredentials, SessionManagerError>& session) {
        if (!session) {
            m_di->loggingService()->logError(session.error(), LogSite::named(authorizationOperation));
            callIfSet(m_navigation.onAuthError, session.error(), std::nullopt);
            return;
        }
        m_di->loggingService()->log(SDKEvents::loggedIn(), LogSite::named(authorizationOperation));
        createOrder();
    };
    // The verifier and the number come from the request that produced the page's link; the code
    // obtained there has to be redeemed with that same pair.
    const ObtainAuthCredentialsParams params{m_request.phoneNumber, code, m_request.pkcePayload.codeVerifier, cookies};
    m_di->sessionManager()->authorize(params, ifAlive(weak_from_this(), handleSession));
}

void AuthSMSCodePresenter::finishWithErrorCallback(const SSOCallbackParser::Refusal& refusal)
{
    const AuthSMSCodeError error(refusal.error, refusal.description);
    m_di->loggingService()->logError(error, LogSite::named("finishWithErrorCallback(_:)"));
    // Passes the page's code separately from the error, so that the receiver can tell a refusal by
    // the page from a failed exchange.
    callIfSet(m_navigation.onAuthError, error, error.ssoErrorCode());
}

void AuthSMSCodePresenter::finishWithUnreadableCallback()
{
    // The callback held neither a code nor an error that could be read, so both arguments stay
    // empty.
    callIfSet(m_navigation.onAuthError, std::nullopt, std::nullopt);
}

void AuthSMSCodePresenter::authPageLoadingFailed()
{
    callIfSet(m_navigation.onSomethingWrong, std::nullopt);
}

void AuthSMSCodePresenter::createOrder()
{
    const auto handleOrder = [this](const OrderResult& order) {
        if (!order) {
            m_di->loggingService()->logError(order.error(), LogSite::named(authorizationOperation));
            // By now the customer is signed in, so a failed order goes to the general error path
            // and not to the authorization one.
            callIfSet(m_navigation.onSomethingWrong, order.error());
            return;
        }
        handleOrderStatus(*order);
    };
    m_di->brkOrderService()->create(ifAlive(weak_from_this(), handleOrder));
}

void AuthSMSCodePresenter::handleOrderStatus(const OrderStatus& orderStatus)
{
    const BRKOrderStatusResponse& order = orderStatus.orderStatusResponse;
    switch (order.stage) {
    case BRKOrderStage::filling:
        // Polling needs both parts. An order with autofill but no scoring, for example, goes to
        // the scoring screen like one with neither.
        if (order.scoring && order.autofill) {
            startScoringPolling(orderStatus);
        } else {
            callIfSet(m_navigation.onScoringRequested, orderStatus);
        }
        break;
    case BRKOrderStage::canceled: callIfSet(m_navigation.onOrderCanceled); break;
    case BRKOrderStage::rejected:
        callIfSet(m_navigation.onOrderRejected, ScoringRejectedParams{order.rejectionInfo});
        break;
    // A new order and one whose payment has failed go to payment as well, with the order passed
    // along.
    case BRKOrderStage::new_:
    case BRKOrderStage::payment:
    case BRKOrderStage::paymentFail: callIfSet(m_navigation.onPaymentRequested, orderStatus); break;
    // Paid before this flow took anything: the customer must not be offered to pay again.
    case BRKOrderStage::paid: callIfSet(m_navigation.onPrematurelyPaid); break;
    }
}

void AuthSMSCodePresenter::startScoringPolling(const OrderStatus& orderStatus)
{
    // A service that is already polling keeps its run, so a second call does not replace it or
    // start another.
    if (m_scoringService) {
        return;
    }

    const auto handleAnswer = [this](const ScoringResult& answer) {
        // Clears the member before the answer is handled, so that polling may start again, while
        // the local variable keeps the service alive until its own callback has finished.
        const auto finishedService = std::exchange(m_scoringService, nullptr);
        if (answer) {
            handleScoringDecision(*answer);
        } else {
            handleScoringFailure(answer.error());
        }
    };
    // Stored before resumeOrder is called, because the handler empties this member; set
    // afterwards, it could outlast an answer that came at once and block later polling.
    m_scoringService = m_di->makeScoringFacade();
    m_scoringService->resumeOrder(orderStatus.orderStatusResponse.appId, ifAlive(weak_from_this(), handleAnswer));
}

void AuthSMSCodePresenter::handleScoringDecision(const BRKScoringFacadeSuccess& decision)
{
    using enum BRKScoringFacadeSuccess::Outcome;
    // The decision brings its own order status, which is used from here on instead of the one that
    // started the polling.
    const OrderStatus& scored = decision.orderStatus;
    switch (decision.outcome) {
    case success: callIfSet(m_navigation.onPaymentRequested, scored); break;
    case paid: callIfSet(m_navigation.onPrematurelyPaid); break;
    case rejected:
        callIfSet(m_navigation.onOrderRejected, ScoringRejectedParams{scored.orderStatusResponse.rejectionInfo});
        break;
    case canceled: callIfSet(m_navigation.onOrderCanceled); break;
    }
}

void AuthSMSCodePresenter::handleScoringFailure(const BRKScoringFacadeError& error)
{
    m_di->loggingService()->logError(error, LogSite::named("startScoringPolling(_:)"));
    // Lost authorization gets its own callback without an error, since a retry of the order alone
    // cannot help; other failures pass their error on.
    if (error.errorCode() == BRKScoringFacadeErrorCode::noAuthorization) {
        callIfSet(m_navigation.onAuthRevoked);
    } else {
        callIfSet(m_navigation.onSomethingWrong, error);
    }
}

} // namespace parvelo
