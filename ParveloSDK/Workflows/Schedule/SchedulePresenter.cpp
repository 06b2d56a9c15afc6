#include "ParveloSDK/Workflows/Schedule/SchedulePresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Records/PaymentRecord.h"
#include "ParveloSDK/Services/Analytics/AnalyticsImplementationService.h"
#include "ParveloSDK/Services/AntiFraud/IJuicyScoreService.h"
#include "ParveloSDK/Services/Backend/IBRKUserInfoService.h"
#include "ParveloSDK/Services/Configuration/IConfigService.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Services/Orders/Payment/IOrderBusinessService.h"
#include "ParveloSDK/Services/Orders/Payment/PendingPaymentNote.h"
#include "ParveloSDK/Services/Orders/Payment/UnfinishedPaymentCheck.h"
#include "ParveloSDK/Services/Orders/RefusedOrders.h"
#include "ParveloSDK/Services/SSO/ISSOAuthService.h"
#include "ParveloSDK/Services/SSO/ISSOCredentialStorage.h"
#include "ParveloSDK/Services/Session/ICustomerIdStorage.h"
#include "ParveloSDK/Services/Session/IDeviceIDService.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Workflows/Schedule/SchedulePresenterError.h"
#include "platform/core/Callback.h"
#include "platform/core/Overloaded.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/time/Clock.h"

#include <utility>

namespace parvelo {

namespace {

/// Lets the customer see the order's schedule before the payment step covers it, where no screen waits over it.
constexpr Seconds paymentStepDelay{0.4};
constexpr char analyticsDeviceIdPrefix[] = "Parvelo";

BRMAAuth flag(bool value)
{
    return value ? BRMAAuth::yes : BRMAAuth::no;
}

bool hasPassedScoring(const OrderStatus& orderStatus)
{
    const BRKOrderStage stage = orderStatus.orderStatusResponse.stage;
    return stage == BRKOrderStage::payment || stage == BRKOrderStage::paymentFail || stage == BRKOrderStage::paid;
}

ScoringRejectedParams rejectionOf(const OrderStatus& orderStatus)
{
    return {orderStatus.orderStatusResponse.rejectionInfo};
}

} // namespace

SchedulePresenter::SchedulePresenter(std::shared_ptr<CommonDIContext> di,
                                     std::unique_ptr<IScheduleViewModelFactory> viewModelFactory)
    : m_di(std::move(di))
    , m_viewModelFactory(std::move(viewModelFactory))
{
}

void SchedulePresenter::viewDidLoad()
{
    // The keyring may first have the desktop ask the customer to unlock it, and the device id's file may be locked by
    // another process: the window goes on meanwhile, with the spinner over the schedule, for as long as the keychain's
    // bound.
    updateView(ScheduleActivityIndicator{});
    m_di->customerIdStorage()->checkCustomerId(ifAlive(weak_from_this(), [this] {
        m_di->deviceIdService()->whenKnown(ifAlive(weak_from_this(), [this] { startWithStoredSession(); }));
    }));
}

void SchedulePresenter::startWithStoredSession()
{
    m_di->ssoAuthService()->resetCredentialsOnFirstLaunch();
    m_di->juicyScoreService()->startSessionIdRetrieval();
    m_di->analyticsImplementationService()->setDeviceId(analyticsDeviceIdPrefix + m_di->deviceIdService()->deviceId());
    loadConfig();
}

void SchedulePresenter::payButtonTapped()
{
    // A tap while the earlier payment is being looked at, or after it has ended the flow, must not look again: it
    // would find its own look-up.
    if (m_isCheckingPayments || m_isRereading || m_isReadingStartRecord)
        return;
    m_continuation.reset();
    reportPayTap();
    dropOrderOfAnotherCustomer();
    if (showsPaidOrder()) {
        callIfSet(navigation.onPaidOrderLeft);
        return;
    }

    const bool needsPersonalData = !m_orderStatus && m_viewModel && m_viewModel->orderCreationRequiresAuth;
    if (!isSignedIn() || needsPersonalData)
        callIfSet(navigation.onAuthRequested, ScheduleAuthRequestedEvent{});
    else if (m_orderStatus)
        routeByStage(*m_orderStatus);
    else
        internalCreateOrder();
}

void SchedulePresenter::logoutTapped()
{
    if (m_isCheckingPayments)
        return;
    m_continuation.reset();
    m_foundAtOpening.reset();
    // The verdict on this customer's order must not open a screen over the next one's sign-in.
    m_scoringService.reset();
    dropOrderOfAnotherCustomer();

    m_di->analyticsService()->paymentScheduleLogoutButton(partnerId());
    callIfSet(navigation.onAuthRequested, ScheduleAuthRequestedEvent{m_orderStatus, BRMAAuth::yes});
}

void SchedulePresenter::closeTapped()
{
    m_continuation.reset();
    reportClose();
    callIfSet(showsPaidOrder() ? navigation.onPaidOrderLeft : navigation.onClose);
}

void SchedulePresenter::loadConfig()
{
    updateView(ScheduleActivityIndicator{});
    m_di->configService()->loadConfig(
        ifAlive(weak_from_this(), [this](const auto& config) { handleConfigLoaded(config); }));
}

void SchedulePresenter::continueWithNewOrder(const OrderStatus& orderStatus)
{
    updateView(ScheduleActivityIndicator{});
    const ReloadCompletion reportShown = scheduleShownReporter(BRMAAuth::yes, BRMAAuth::no);
    reloadAndProceed(orderStatus, [this, reportShown](const std::optional<BRKUserInfo>& userInfo) {
        reportShown(userInfo);
        if (!userInfo)
            callIfSet(navigation.onWaitingForTap);
    });
}

void SchedulePresenter::offerPaymentMethods(const OrderStatus& orderStatus)
{
    offerUnlessPaying(orderStatus,
                      [this, orderStatus] { callIfSet(navigation.onPaymentMethodsRequested, orderStatus); });
}

void SchedulePresenter::showSchedulePreview()
{
    reloadData(std::nullopt, scheduleShownReporter(BRMAAuth::yes, BRMAAuth::no));
}

void SchedulePresenter::signInEnded(const std::optional<OrderStatus>& unfinishedOrder)
{
    const std::optional<QString> customer = signedInCustomer();
    const bool continuesOrder = unfinishedOrder && unfinishedOrder->phoneNumber == customer;
    if (customer == m_shownCustomer && !continuesOrder)
        return;
    if (continuesOrder)
        m_orderStatus = unfinishedOrder;
    dropOrderOfAnotherCustomer();
    updateView(ScheduleActivityIndicator{});
    reloadData(m_orderStatus, scheduleShownReporter(flag(customer.has_value()), BRMAAuth::no));
}

void SchedulePresenter::handleConfigLoaded(const Result<PartnerServerConfig, ConfigServiceError>& config)
{
    if (!config) {
        callIfSet(navigation.onConfigDownloadFailed, config.error());
        return;
    }
    m_serverConfig = *config;
    if (!config->isSdkAvailable) {
        callIfSet(navigation.onSDKUnavailable);
        return;
    }
    m_viewModelFactory->setCustomTintColor(config->partnerColor);
    showLoadedSchedule();
}

void SchedulePresenter::showLoadedSchedule()
{
    // Read off the main thread once the records file has been opened, which every later step of the purchase needs,
    // and once what this process writes there has ended: the spinner stays meanwhile, and says what it waits for where
    // the read waits for either, or for a file that another process holds.
    m_isReadingStartRecord = true;
    m_di->unfinishedPaymentCheck()->lookAhead(
        paymentRecordOrderKey(m_di->partnerPaymentConfig()),
        ifAlive(weak_from_this(),
                [this](const UnfinishedPaymentCheck::Ahead& ahead) {
                    m_isReadingStartRecord = false;
                    if (ahead.inAnotherPurchase) {
                        tellInAnotherPurchase(*ahead.inAnotherPurchase);
                        return;
                    }
                    noteStartRecord(ahead);
                    showReadSchedule();
                }),
        ifAlive(weak_from_this(), [this](UnfinishedPaymentCheck::Wait) { showEarlierPaymentLook(); }));
}

void SchedulePresenter::tellInAnotherPurchase(const unfinished_payment::InAnotherPurchase& other)
{
    // Another window of this application has the order's payment, which the bank may yet confirm: that is said on the
    // first screen, before anyone signs in, as the tap would say it, and no payment is offered. Nothing can be tapped
    // any more: the purchase ends as the sheet leads.
    m_isCheckingPayments = true;
    route(other, [] {});
}

void SchedulePresenter::showReadSchedule()
{
    const std::optional<QString> customer = signedInCustomer();
    const bool hasRecord = m_startRecord != StartRecord::none;
    if (customer && (m_di->refusedOrders()->isNoted(m_di->partnerPaymentConfig(), *customer) || hasRecord))
        rereadOrder();
    reloadData(std::nullopt, scheduleShownReporter(BRMAAuth::no, BRMAAuth::yes));
}

void SchedulePresenter::rereadOrder()
{
    m_isRereading = true;
    // The order exists at the backend already: reading it creates nothing.
    m_di->brkOrderService()->create(ifAlive(weak_from_this(), [this](const OrderResult& order) {
        m_isRereading = false;
        setCTALoading(false);
        if (!order) {
            // Another customer's order is not this one's to pay: that is told at once. Any other failure waits for a
            // tap, which asks again.
            const BRKOrderServiceErrorCode code = order.error().errorCode();
            if (code == BRKOrderServiceErrorCode::heldByAnotherCustomer
                || code == BRKOrderServiceErrorCode::paidByAnotherCustomer)
                handleCreationFailure(order.error());
            return;
        }
        // The next tap goes on with the order as it was read.
        m_orderStatus = *order;
        if (order->orderStatusResponse.stage == BRKOrderStage::rejected) {
            callIfSet(navigation.onRejected, rejectionOf(*order));
            return;
        }
        m_di->refusedOrders()->forget();
        // In the same step the schedule shows the order as it was read, with the customer's details that the preview
        // brought, so the button never rests on the preview of an order that is known: a press begun on «Оплатить»
        // would end on what the order now calls for, such as the way back from a paid one. A preview still on its way
        // shows the order as it comes.
        if (m_viewModel)
            showSchedule(m_orderStatus, m_shownUserInfo);
        // The record tells of a payment that may have taken the money or may yet: the first screen says what became
        // of it before it offers anything, as the shop's check of a payment left on the bank's page expects.
        if (m_startRecord != StartRecord::none && order->orderStatusResponse.stage == BRKOrderStage::payment)
            lookAtOpening(*order);
    }));
}

void SchedulePresenter::noteStartRecord(const UnfinishedPaymentCheck::Ahead& ahead)
{
    // Whatever hold of the order the read took, if any, has gone with it: the schedule keeps none while the customer
    // signs in or fills in a form, since until a payment is opened the backend gives the order to whoever starts it
    // last, and a hold kept here would only have that newer purchase give up on an order that nobody pays any more.
    if (!ahead.payment)
        m_startRecord = StartRecord::none;
    else if (ahead.payment->settledAt)
        m_startRecord = StartRecord::paid;
    else if (const auto left = ahead.payment->arrivalTimeLeft(*Clock::current().get()); left && *left > Seconds::zero())
        m_startRecord = StartRecord::withTheBank;
    else
        m_startRecord = StartRecord::payment;
}

RecordedFirstPart SchedulePresenter::recordedFirstPart() const
{
    switch (m_startRecord) {
    case StartRecord::none:
    case StartRecord::payment: return RecordedFirstPart::none;
    case StartRecord::withTheBank: return RecordedFirstPart::withTheBank;
    case StartRecord::paid: return RecordedFirstPart::paid;
    }
    std::unreachable();
}

bool SchedulePresenter::showsPaidOrder() const
{
    return m_viewModel && std::holds_alternative<ScheduleCTAViewModel::Paid>(m_viewModel->cta.state);
}

void SchedulePresenter::reloadData(const std::optional<OrderStatus>& orderStatus, const ReloadCompletion& completion)
{
    if (!m_serverConfig)
        return;
    m_shownCustomer = signedInCustomer();
    if (!m_shownCustomer) {
        showSchedule(std::nullopt, std::nullopt);
        completion(std::nullopt);
        return;
    }
    const auto show = [this, orderStatus, completion](const Result<BRKUserInfo, BRKUserInfoError>& result) {
        if (!result)
            m_di->loggingService()->logError(
                SchedulePresenterError(SchedulePresenterErrorCode::userInfoFailed, result.error()));
        const std::optional<BRKUserInfo> userInfo = toOptional(result);
        showSchedule(orderStatus, userInfo);
        completion(userInfo);
    };
    m_di->brkUserInfoService()->fetchUserInfo(ifAlive(weak_from_this(), show));
}

void SchedulePresenter::showSchedule(const std::optional<OrderStatus>& orderStatus,
                                     const std::optional<BRKUserInfo>& userInfo)
{
    const auto& order = m_di->partnerPaymentConfig().order;
    m_shownUserInfo = userInfo;
    // The preview asked for before the order was read again, and answered after it, shows the order as it was read.
    const bool hasReadOrder = m_orderStatus && m_orderStatus->orderStatusResponse.stage != BRKOrderStage::rejected
                              && m_orderStatus->phoneNumber == m_shownCustomer;
    const RecordedFirstPart recorded = recordedFirstPart();
    if (!orderStatus && hasReadOrder)
        m_viewModel =
            m_viewModelFactory->makeOrderViewModel(order, *m_serverConfig, *m_orderStatus, userInfo, recorded);
    else if (orderStatus)
        m_viewModel = m_viewModelFactory->makeOrderViewModel(order, *m_serverConfig, *orderStatus, userInfo, recorded);
    else
        m_viewModel = m_viewModelFactory->makePreviewViewModel(order, *m_serverConfig, userInfo, recorded);
    updateView(*m_viewModel);
    // A schedule comes with its button at rest, although a look-up that began during its reload still runs.
    if (m_isAskingAboutPayment)
        showEarlierPaymentLook();
    else if (m_isCheckingPayments || m_isRereading)
        setCTALoading(true);
}

void SchedulePresenter::internalCreateOrder()
{
    setCTALoading(true);
    m_di->brkOrderService()->create(
        ifAlive(weak_from_this(), [this](const OrderResult& order) { handleOrderCreated(order); }));
}

void SchedulePresenter::handleOrderCreated(const OrderResult& order)
{
    setCTALoading(false);
    if (!order) {
        handleCreationFailure(order.error());
    } else if (order->orderStatusResponse.stage == BRKOrderStage::payment) {
        reloadAndProceed(*order);
    } else {
        m_orderStatus = *order;
        routeByStage(*order);
    }
}

void SchedulePresenter::handleCreationFailure(const BRKOrderServiceError& error)
{
    m_di->loggingService()->logError(error, LogSite::named("internalCreateOrder()"));
    switch (error.errorCode()) {
    case BRKOrderServiceErrorCode::networking:
    case BRKOrderServiceErrorCode::wrongResponse: return reportUnexpectedResponse(error);
    case BRKOrderServiceErrorCode::heldByAnotherCustomer:
        return callIfSet(navigation.onHeldByAnotherCustomer, std::nullopt, false);
    case BRKOrderServiceErrorCode::paidByAnotherCustomer:
        return callIfSet(navigation.onHeldByAnotherCustomer, std::nullopt, true);
    case BRKOrderServiceErrorCode::authorizationError:
    case BRKOrderServiceErrorCode::noAuthorization:
        return callIfSet(navigation.onAuthRequested, ScheduleAuthRequestedEvent{});
    }
}

void SchedulePresenter::routeByStage(OrderStatus orderStatus)
{
    switch (orderStatus.orderStatusResponse.stage) {
    case BRKOrderStage::new_:
    case BRKOrderStage::paymentFail: return callIfSet(navigation.onTerminalError);
    // Paid before this flow took anything, as after a payment whose answer was lost: the customer must not pay again.
    case BRKOrderStage::paid: return callIfSet(navigation.onPrematurelyPaid);
    case BRKOrderStage::filling: return internalObtainFilling(orderStatus);
    case BRKOrderStage::canceled: return callIfSet(navigation.onCanceled);
    case BRKOrderStage::rejected: return callIfSet(navigation.onRejected, rejectionOf(orderStatus));
    case BRKOrderStage::payment: return proceedToPayment(orderStatus);
    }
}

void SchedulePresenter::internalObtainFilling(const OrderStatus& orderStatus)
{
    const BRKOrderStatusResponse& response = orderStatus.orderStatusResponse;
    if (!response.scoring || !response.autofill) {
        callIfSet(navigation.onFillingRequested, orderStatus);
        return;
    }
    if (m_scoringService)
        return;
    m_scoringService = m_di->makeScoringFacade();
    m_scoringService->resumeOrder(
        response.appId, ifAlive(weak_from_this(), [this](const ScoringResult& result) { handleOrderResumed(result); }));
}

void SchedulePresenter::handleOrderResumed(const ScoringResult& result)
{
    const auto finishedService = std::exchange(m_scoringService, nullptr);
    if (!result) {
        m_di->loggingService()->logError(result.error(), LogSite::named("internalObtainFilling(with:)"));
        reportUnexpectedResponse(result.error());
        return;
    }
    switch (result->outcome) {
    case BRKScoringFacadeSuccess::Outcome::success: return reloadAndProceed(result->orderStatus);
    case BRKScoringFacadeSuccess::Outcome::paid: return callIfSet(navigation.onPrematurelyPaid);
    case BRKScoringFacadeSuccess::Outcome::rejected:
        return callIfSet(navigation.onRejected, rejectionOf(result->orderStatus));
    case BRKScoringFacadeSuccess::Outcome::canceled: return callIfSet(navigation.onCanceled);
    }
}

/// Keeps an order that is ready for payment and shows its schedule. Without user info the flow then waits for a tap.
void SchedulePresenter::reloadAndProceed(const OrderStatus& orderStatus, const ReloadCompletion& onReloaded)
{
    m_orderStatus = orderStatus;
    m_continuation.reset();
    const auto proceed = ifAlive(m_continuation, [this, orderStatus] { proceedToPayment(orderStatus); });
    reloadData(orderStatus, [onReloaded, proceed](const std::optional<BRKUserInfo>& userInfo) {
        callIfSet(onReloaded, userInfo);
        if (userInfo)
            DispatchQueue::main().asyncAfter(paymentStepDelay, proceed);
    });
}

void SchedulePresenter::proceedToPayment(const OrderStatus& orderStatus)
{
    offerUnlessPaying(orderStatus, [this, orderStatus] {
        const bool hasChoice = m_di->orderBusinessService()->hasPaymentMethods(orderStatus);
        callIfSet(hasChoice ? navigation.onPaymentMethodsRequested : navigation.onPayWithNewCardRequested, orderStatus);
    });
}

void SchedulePresenter::offerUnlessPaying(const OrderStatus& orderStatus, const std::function<void()>& offer)
{
    // The look under way goes on where it leads; this offer waits for a tap like a schedule that cannot go on.
    if (m_isCheckingPayments) {
        callIfSet(navigation.onWaitingForTap);
        return;
    }
    // What the look as the schedule opened found stands in the way is told now.
    if (auto found = std::exchange(m_foundAtOpening, std::nullopt)) {
        m_isCheckingPayments = true;
        route(*found, offer);
        return;
    }
    m_isCheckingPayments = true;
    const ParveloPaymentConfiguration& configuration = m_di->partnerPaymentConfig();
    const auto onChecked = [this, offer](const UnfinishedPayment& payment) {
        m_isAskingAboutPayment = false;
        const auto* none = std::get_if<unfinished_payment::None>(&payment);
        const bool goesOn = none || std::holds_alternative<unfinished_payment::Open>(payment);
        // The look as the schedule opens tells at once that the order is with the bank or paid, or that this cannot be
        // told; anything else that stands in the way is told at the next tap, so that the customer may still sign out
        // for someone else.
        if (std::exchange(m_isLookingAtOpening, false) && !goesOn && !isToldAtOnce(payment)) {
            m_isCheckingPayments = false;
            m_foundAtOpening = payment;
            setCTALoading(false);
            return;
        }
        m_isCheckingPayments = !goesOn;
        // The bank has answered the payment that the record told of, which no longer stands in the way: the schedule
        // that the customer may come back to offers a payment again.
        if (goesOn && m_startRecord == StartRecord::withTheBank) {
            m_startRecord = StartRecord::payment;
            if (m_viewModel)
                showSchedule(std::nullopt, m_shownUserInfo);
        }
        setCTALoading(false);
        route(payment, offer);
    };
    setCTALoading(true);
    // What the record alone tells comes on the next turn. An answer that is awaited comes from a records file that this
    // process writes, or another process holds or makes anew, or from the acquirer, which may take as long as its
    // request's time-out: the customer is told at once what the wait is for. The file is waited for where the customer
    // is, on the sign-in's or the form's last screen if it is left on show, which says it, so that the schedule does
    // not flash up between it and the payment step; for the acquirer the schedule, which says it too, comes out from
    // under that screen. No hold of the order outlasts the look, since the customer chooses how to pay before
    // the payment step claims it: an order without a record is not locked here at all.
    const auto waits = [this](UnfinishedPaymentCheck::Wait wait) {
        m_isAskingAboutPayment = true;
        showEarlierPaymentLook();
        callIfSet(wait == UnfinishedPaymentCheck::Wait::forTheAcquirer ? navigation.onAskingAboutEarlierPayment
                                                                       : navigation.onReadingEarlierPayment);
    };
    m_di->unfinishedPaymentCheck()->checkBeforeOffering(
        paymentRecordOrderKey(configuration), paymentRecordCustomer(configuration, orderStatus.orderStatusResponse),
        ifAlive(weak_from_this(), onChecked), ifAlive(weak_from_this(), waits));
}

void SchedulePresenter::lookAtOpening(const OrderStatus& orderStatus)
{
    if (m_isCheckingPayments || m_foundAtOpening)
        return;
    m_isLookingAtOpening = true;
    offerUnlessPaying(orderStatus, [] {});
}

bool SchedulePresenter::isToldAtOnce(const UnfinishedPayment& payment)
{
    using namespace unfinished_payment;
    // A look that could not tell whether the recorded payment took the money ends as it is found, too: the schedule
    // would otherwise offer to pay an order whose money may be gone, with the failure shown only once pressed.
    return std::holds_alternative<Reported>(payment) || std::holds_alternative<WithTheBank>(payment)
           || std::holds_alternative<Unknown>(payment) || std::holds_alternative<Unchecked>(payment);
}

void SchedulePresenter::route(const UnfinishedPayment& payment, const std::function<void()>& offer)
{
    using namespace unfinished_payment;
    const auto reported = [this](const Reported& report) {
        const PaymentConfirmationDetails& details = report.confirmation;
        switch (details.result) {
        case PaymentConfirmationResult::confirmationSuccess: return callIfSet(navigation.onPrematurelyPaid);
        case PaymentConfirmationResult::confirmationPending:
            m_di->pendingPaymentNote()->note(report.paymentId,
                                             "it took the money, but the backend has not confirmed the order");
            return callIfSet(navigation.onPaymentPending);
        case PaymentConfirmationResult::orderCancelled: return callIfSet(navigation.onCanceled);
        case PaymentConfirmationResult::rejected: return callIfSet(navigation.onRejected, details.rejection);
        }
    };
    // Wherever money may have moved, the customer is told not to pay again, and the merchant which payment to await.
    const Overloaded next{
        [&](None) { offer(); },
        [&](const Reported& report) { reported(report); },
        [this](const UnderWay& underWay) {
            m_di->pendingPaymentNote()->note(underWay.paymentId, underWay.reason);
            callIfSet(navigation.onPaymentPending);
        },
        // Nothing is known of it: no result is promised, and no new payment offered until a look can tell.
        [this](const Unknown& unknown) {
            m_di->pendingPaymentNote()->note(unknown.paymentId, unknown.cause);
            callIfSet(navigation.onPaymentsUnchecked);
        },
        [this](const AnotherCustomers& other) {
            callIfSet(navigation.onHeldByAnotherCustomer, other.paymentId, other.isPaid);
        },
        // The payment step looks again just before it pays, and finishes this payment by its id then.
        [&](const Open&) { offer(); },
        [this](const WithTheBank& withTheBank) {
            m_di->pendingPaymentNote()->note(withTheBank.paymentId, WithTheBank::reason);
            callIfSet(navigation.onWithTheBank, withTheBank.paymentId, withTheBank.timeLeft);
        },
        [this](const Unchecked& unchecked) {
            m_di->pendingPaymentNote()->note(std::nullopt, unchecked.cause);
            callIfSet(navigation.onPaymentsUnchecked);
        },
        [this](const InAnotherPurchase& other) {
            m_di->pendingPaymentNote()->note(other.paymentId, InAnotherPurchase::reason);
            callIfSet(navigation.onInAnotherPurchase);
        },
    };
    std::visit(next, payment);
}

/// Someone who has signed in with another number must not be offered the previous customer's order and cards.
void SchedulePresenter::dropOrderOfAnotherCustomer()
{
    if (m_orderStatus && m_orderStatus->phoneNumber != m_di->ssoCredentialsStorage()->phoneNumber()) {
        m_orderStatus.reset();
        m_foundAtOpening.reset();
    }
}

bool SchedulePresenter::isSignedIn() const
{
    return m_di->ssoCredentialsStorage()->credentials().has_value();
}

std::optional<QString> SchedulePresenter::signedInCustomer() const
{
    return signedInPhoneNumber(*m_di->ssoCredentialsStorage());
}

const QString& SchedulePresenter::partnerId() const
{
    return m_di->partnerPaymentConfig().partner.id;
}

void SchedulePresenter::updateView(const ScheduleViewState& state)
{
    if (const auto screen = view.lock())
        screen->update(state);
}

void SchedulePresenter::setCTALoading(bool loading)
{
    if (const auto screen = view.lock())
        screen->setCTALoading(loading);
}

void SchedulePresenter::showEarlierPaymentLook()
{
    if (const auto screen = view.lock())
        screen->showEarlierPaymentLook();
}

void SchedulePresenter::reportUnexpectedResponse(const Error& cause)
{
    callIfSet(navigation.onError, SchedulePresenterError(SchedulePresenterErrorCode::unexpectedResponse, cause));
}

SchedulePresenter::ReloadCompletion SchedulePresenter::scheduleShownReporter(BRMAAuth auth, BRMAAuth fallback)
{
    return ifAlive(weak_from_this(), [this, auth, fallback](const std::optional<BRKUserInfo>& userInfo) {
        const double amount = m_di->partnerPaymentConfig().order.amount.toDouble();
        const BRMAAuth personalInfoUpdate = userInfo ? flag(userInfo->personalInfoUpdate) : fallback;
        m_di->analyticsService()->paymentScheduleShown(partnerId(), amount, auth, personalInfoUpdate);
    });
}

void SchedulePresenter::reportPayTap()
{
    if (!m_viewModel)
        return;
    const bool offersPayment = std::holds_alternative<ScheduleCTAViewModel::AuthorizedData>(m_viewModel->cta.state);
    const BRMAButton button = offersPayment ? BRMAButton::payNowPrediction : BRMAButton::commonContinue;
    m_di->analyticsService()->paymentScheduleStartFlowButton(button, partnerId());
}

void SchedulePresenter::reportClose()
{
    const SDKClosedFlags flags{
        .auth = flag(isSignedIn()),
        .scoring = flag(m_orderStatus && hasPassedScoring(*m_orderStatus)),
        .personalInfoUpdate = flag(!m_viewModel || m_viewModel->orderCreationRequiresAuth),
        .paymentInProgress = BRMAAuth::no,
    };
    m_di->analyticsService()->sdkClosed(partnerId(), BRMAScreen::paymentSchedule, flags);
}

} // namespace parvelo
