/*
 * Routes a typed phone number to one of two paths: a new SMS sign-in, or straight on to an order
 * under the sign-in already held. A tap compares the number with the signed-in one; a match looks
 * for a known order and creates one only if there is none, while anything else requests a sign-in
 * link. Each path ends in a navigation callback, and order results are routed by stage in
 * handleOrderStatus. The backend calls answer later, so the button shows loading from just before
 * a request until its answer arrives. Orders known for other numbers are kept in a map that both
 * rememberOrder and order creation fill.
 */
#include "ParveloSDK/Workflows/Auth/Phone/AuthPhonePresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Services/Backend/IBRKAuthService.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Orders/IBRKOrderService.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Services/Session/ISessionManager.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Url.h"

#include <utility>

namespace parvelo {

AuthPhonePresenter::AuthPhonePresenter(BRMAAuth launchedFromUserWantingToLogout, std::shared_ptr<CommonDIContext> di,
                                       std::optional<OrderStatus> existingOrderStatus, Navigation navigation)
    : m_launchedFromUserWantingToLogout(launchedFromUserWantingToLogout)
    , m_di(std::move(di))
    , m_existingOrderStatus(std::move(existingOrderStatus))
    , m_navigation(std::move(navigation))
{
}

void AuthPhonePresenter::rememberOrder(const OrderStatus& orderStatus)
{
    // The key is the order's own phone number, so a later order for the same number replaces the
    // earlier one.
    m_otherExistingOrders.insert_or_assign(orderStatus.phoneNumber, orderStatus);
}

void AuthPhonePresenter::viewDidLoad()
{
    // Signing out comes first, so that the screen starts without the old session and the number
    // that left is on record before the first tap.
    if (m_launchedFromUserWantingToLogout == BRMAAuth::yes) {
        signOut();
    }
    m_di->analyticsService()->telephoneInputShown(m_di->partnerPaymentConfig().partner.id,
                                                  m_launchedFromUserWantingToLogout);
}

std::optional<QString> AuthPhonePresenter::savedPhoneNumber() const
{
    // The host's customer may be the one who has just left.
    if (m_launchedFromUserWantingToLogout == BRMAAuth::yes) {
        return std::nullopt;
    }
    const auto storage = m_di->ssoCredentialsStorage();
    // A stored number counts only while credentials are stored with it. Without them the field
    // falls back to the phone that the host passed in the payment configuration, which may be
    // empty as well.
    const auto signedInNumber = storage->credentials() ? storage->phoneNumber() : std::nullopt;
    return signedInNumber ? signedInNumber : m_di->partnerPaymentConfig().customer.phone;
}

void AuthPhonePresenter::continueTapped(const QString& phoneNumber)
{
    const auto signedInNumber = signedInPhoneNumber(*m_di->ssoCredentialsStorage());
    const bool isSignedIn = signedInNumber.has_value();
    // After a logout the number is compared with the one that left, though it needs a new sign-in either way.
    const auto previousNumber = isSignedIn ? signedInNumber : m_signedOutPhoneNumber;
    // Stays empty when there is no earlier number to compare with. With A signed in, typing A
    // gives no and typing B gives yes. After A has logged out, typing A still gives no for the
    // analytics, but isSignedIn is false and the login starts from scratch.
    const auto changePhone = previousNumber.transform(
        [&](const QString& number) { return number == phoneNumber ? BRMAAuth::no : BRMAAuth::yes; });
    m_di->analyticsService()->telephoneInputContinueButton(m_di->partnerPaymentConfig().partner.id, changePhone);
    if (isSignedIn && changePhone == BRMAAuth::no) {
        // The comparison is an exact string match, so both numbers must be written the same way,
        // without a mask.
        continueWithExistingAuth(phoneNumber);
    } else {
        startLoginFromScratch(phoneNumber);
    }
}

/// Forgets the stored sign-in and the session held for it, so that whoever goes on proves the number by the SMS code.
void AuthPhonePresenter::signOut()
{
    if (auto signedInNumber = signedInPhoneNumber(*m_di->ssoCredentialsStorage())) {
        // Read before the reset below, which forgets the sign-in. If no number is found, the
        // member keeps the value it had.
        m_signedOutPhoneNumber = std::move(signedInNumber);
    }
    const auto session = m_di->sessionManager();
    // The reset runs through the session's signing queue. The block captures the local pointer by
    // reference, so it must finish before sync returns.
    session->signingQueue().sync([&session] { session->reset(); });
}

void AuthPhonePresenter::startLoginFromScratch(const QString& phoneNumber)
{
    const auto pkce = PKCEPayload::make();
    if (!pkce) {
        // No request has been sent and the button has not changed yet, so there is only the
        // failure to report, with no error to pass on.
        callIfSet(m_navigation.onSomethingWrong, std::nullopt);
        return;
    }

    // The handler keeps its own copy of the PKCE pair and the number, because the code verifier
    // that goes on to the SMS step must belong to the challenge sent here. A link that cannot be
    // parsed counts as a failure without an error.
    const auto handleLink = [this, pkce, phoneNumber](const Result<BRKRegisterLinkResponse, BRKResponseError>& answer) {
        setContinueButtonState(CTAButtonView::State::normal);
        if (!answer) {
            m_di->loggingService()->logError(answer.error(), LogSite::named("startLoginFromScratch(phoneNumber:)"));
            callIfSet(m_navigation.onSomethingWrong, answer.error());
        } else if (const auto url = parseUrl(answer->link)) {
            callIfSet(m_navigation.onSMSCodeRequested, SMSCodeRequestedEvent{*url, *pkce, phoneNumber});
        } else {
            callIfSet(m_navigation.onSomethingWrong, std::nullopt);
        }
    };
    setContinueButtonState(CTAButtonView::State::loading);
    // The handler uses a plain this, hence the weak reference passed along with it. That requires
    // the presenter to be owned by a shared_ptr.
    m_di->authService()->registerLink(pkce->codeChallenge, phoneNumber, ifAlive(weak_from_this(), handleLink));
}

void AuthPhonePresenter::continueWithExistingAuth(const QString& phoneNumber)
{
    // The order that the flow started with wins over a remembered one for the same number. Both
    // are routed by the stage they were stored with, without asking the backend again.
    if (m_existingOrderStatus && m_existingOrderStatus->phoneNumber == phoneNumber) {
        handleOrderStatus(*m_existingOrderStatus, OrderOrigin::initial);
    } else if (m_otherExistingOrders.contains(phoneNumber)) {
        handleOrderStatus(m_otherExistingOrders.at(phoneNumber), OrderOrigin::remembered);
    } else {
        createOrderWithExistingAuth();
    }
}

void AuthPhonePresenter::createOrderWithExistingAuth()
{
    const auto handleOrder = [this](const OrderResult& order) {
        setContinueButtonState(CTAButtonView::State::normal);
        if (!order) {
            m_di->loggingService()->logError(order.error(), LogSite::named("createOrderWithExistingAuth()"));
            callIfSet(m_navigation.onSomethingWrong, order.error());
            return;
        }
        // Remembered before the flow moves on, so that returning to this screen with the same
        // number finds this order rather than creating a second one.
        rememberOrder(*order);
        handleOrderStatus(*order, OrderOrigin::created);
    };
    setContinueButtonState(CTAButtonView::State::loading);
    m_di->brkOrderService()->create(ifAlive(weak_from_this(), handleOrder));
}

void AuthPhonePresenter::handleOrderStatus(const OrderStatus& orderStatus, OrderOrigin origin)
{
    switch (orderStatus.orderStatusResponse.stage) {
    case BRKOrderStage::filling: callIfSet(m_navigation.onScoringRequested, orderStatus); break;
    case BRKOrderStage::canceled: callIfSet(m_navigation.onCanceled); break;
    case BRKOrderStage::rejected:
        callIfSet(m_navigation.onRejected, ScoringRejectedParams{orderStatus.orderStatusResponse.rejectionInfo});
        break;
    case BRKOrderStage::payment:
        // The initial order is reported without an argument; a remembered or newly created one has
        // to be handed over, since its receiver may not have it.
        if (origin == OrderOrigin::initial) {
            callIfSet(m_navigation.onPaymentWithInitialOrder);
        } else {
            callIfSet(m_navigation.onPaymentWithNewOrder, orderStatus);
        }
        break;
    case BRKOrderStage::new_:
    case BRKOrderStage::paymentFail: callIfSet(m_navigation.onDismiss); break;
    // Paid before this flow took anything; dismissing would only bring the customer back here from the pay button.
    case BRKOrderStage::paid: callIfSet(m_navigation.onPrematurelyPaid); break;
    }
}

void AuthPhonePresenter::setContinueButtonState(CTAButtonView::State state)
{
    // The view is held weakly, so a state change that arrives after the screen has gone is
    // dropped.
    if (const auto view = m_view.lock()) {
        view->setContinueButtonState(state);
    }
}

} // namespace parvelo
