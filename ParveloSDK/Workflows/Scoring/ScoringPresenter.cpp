#include "ParveloSDK/Workflows/Scoring/ScoringPresenter.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Model/DateFormatter.h"
#include "ParveloSDK/Services/AntiFraud/IJuicyScoreService.h"
#include "ParveloSDK/Services/Logging/ILoggingService.h"
#include "ParveloSDK/Telemetry/ParveloGeneratedAnalyticsService.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "ParveloSDK/Telemetry/SDKLogTag.h"
#include "ParveloSDK/Workflows/Scoring/ScoringPresenterError.h"
#include "platform/core/Callback.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <utility>

namespace parvelo {

namespace {

/// What the log calls the sending of the form.
constexpr char fillingOperation[] = "startFilling(_:_:)";

ScoringFormUpdate::Fixed fixedData(const BRKAutofill::Contact& contact)
{
    return {
        .firstName = contact.fio.firstName,
        .lastName = contact.fio.lastName,
        .middleName = contact.fio.middleName,
        .birthdate = DateFormatter::yearMonthDay().date(contact.birthdate),
        .email = contact.email,
    };
}

ScoringFormUpdate::Suggested suggestedData(const ParveloPaymentConfiguration::Customer& customer)
{
    return {
        .firstName = customer.firstName,
        .lastName = customer.lastName,
        .middleName = customer.middleName,
        .birthdate = customer.birthday ? DateFormatter::dayMonthYear().date(*customer.birthday) : std::nullopt,
        .email = customer.email,
    };
}

SDKEvent scoringCompleted(const QString& result)
{
    return SDKEvents::makeEntry("Scoring completed", reliability::Log::Level::info, SDKLogTag::event,
                                SDKEventType::success, "scoring", {{"result", result}});
}

/// None for the failure that a second try cannot cure.
std::optional<ScoringPresenterErrorCode> retryableCode(BRKScoringFacadeErrorCode code)
{
    switch (code) {
    case BRKScoringFacadeErrorCode::unexpectedResponse: return ScoringPresenterErrorCode::unexpectedResponse;
    case BRKScoringFacadeErrorCode::authorizationError: return ScoringPresenterErrorCode::authorizationProblems;
    case BRKScoringFacadeErrorCode::networking: return ScoringPresenterErrorCode::networking;
    case BRKScoringFacadeErrorCode::noAuthorization: break;
    }
    return std::nullopt;
}

} // namespace

ScoringPresenter::ScoringPresenter(OrderStatus orderStatus, std::shared_ptr<CommonDIContext> di, Navigation navigation)
    : m_orderStatus(std::move(orderStatus))
    , m_di(std::move(di))
    , m_navigation(std::move(navigation))
{
}

void ScoringPresenter::viewDidLoad()
{
    m_di->analyticsService()->personalDataShown(m_di->partnerPaymentConfig().partner.id);
    if (const auto view = m_view.lock()) {
        view->update(initialUpdate());
    }
}

void ScoringPresenter::doneTapped(const ScoringForm& form)
{
    setBusy(true);
    const auto fill = ifAlive(weak_from_this(),
                              [this, form](const std::optional<QString>& sessionId) { startFilling(form, sessionId); });
    m_di->juicyScoreService()->getSessionId(onMainQueue(fill));
}

void ScoringPresenter::closeTapped()
{
    callIfSet(m_navigation.onUserCanceledScoring);
}

void ScoringPresenter::contractTapped()
{
    callIfSet(m_navigation.onParveloContractRequested);
}

void ScoringPresenter::formWillDisappear(const ScoringDraft::Values& typed)
{
    m_di->scoringDraft()->keep(m_orderStatus.orderStatusResponse.appId, typed);
}

ScoringFormUpdate ScoringPresenter::initialUpdate() const
{
    const auto typed = m_di->scoringDraft()->valuesFor(m_orderStatus.orderStatusResponse.appId);
    if (const auto& autofill = m_orderStatus.orderStatusResponse.autofill) {
        return {fixedData(autofill->contact), typed};
    }
    return {suggestedData(m_di->partnerPaymentConfig().customer), typed};
}

void ScoringPresenter::startFilling(const ScoringForm& form, const std::optional<QString>& sessionId)
{
    if (m_scoringService) {
        return;
    }

    const auto handleAnswer = [this](const ScoringResult& answer) {
        const auto finishedService = std::exchange(m_scoringService, nullptr);
        // An accepted form keeps waiting until the payment step covers it.
        if (!answer || answer->outcome != BRKScoringFacadeSuccess::Outcome::success)
            setBusy(false);
        if (answer) {
            handleDecision(*answer);
        } else {
            handleFailure(answer.error());
        }
    };
    const QString& orderId = m_orderStatus.orderStatusResponse.appId;
    m_scoringService = m_di->makeScoringFacade();
    m_scoringService->sendScoringForm(orderId, form, sessionId, ifAlive(weak_from_this(), handleAnswer));
}

void ScoringPresenter::handleDecision(const BRKScoringFacadeSuccess& decision)
{
    using enum BRKScoringFacadeSuccess::Outcome;
    const OrderStatus& scored = decision.orderStatus;
    switch (decision.outcome) {
    case success:
        m_di->loggingService()->log(scoringCompleted("approved"), LogSite::named(fillingOperation));
        callIfSet(m_navigation.onPaymentRequested, scored);
        break;
    case paid: callIfSet(m_navigation.onPrematurelyPaid); break;
    case rejected:
        m_di->loggingService()->log(scoringCompleted("rejected"), LogSite::named(fillingOperation));
        callIfSet(m_navigation.onRejected, ScoringRejectedParams{scored.orderStatusResponse.rejectionInfo});
        break;
    case canceled: callIfSet(m_navigation.onCanceled); break;
    }
}

void ScoringPresenter::handleFailure(const BRKScoringFacadeError& error)
{
    m_di->loggingService()->logError(error, LogSite::named(fillingOperation));
    if (const auto code = retryableCode(error.errorCode())) {
        callIfSet(m_navigation.onErrorThatIsJustShownOnTopOfScoring, ScoringPresenterError(*code, error));
    } else {
        callIfSet(m_navigation.onAuthRevoked);
    }
}

void ScoringPresenter::setBusy(bool isBusy)
{
    if (const auto view = m_view.lock()) {
        view->setDoneButtonState(isBusy ? CTAButtonView::State::inactive : CTAButtonView::State::normal);
        view->setInProgress(isBusy);
    }
}

} // namespace parvelo
