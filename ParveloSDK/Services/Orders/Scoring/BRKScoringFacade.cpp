#include "ParveloSDK/Services/Orders/Scoring/BRKScoringFacade.h"

#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <chrono>
#include <utility>

namespace parvelo {

namespace {

constexpr std::chrono::seconds resumeInterval{5};

BRKScoringFacadeErrorCode facadeErrorCode(BRKOrderServiceErrorCode code)
{
    switch (code) {
    case BRKOrderServiceErrorCode::authorizationError: return BRKScoringFacadeErrorCode::authorizationError;
    case BRKOrderServiceErrorCode::networking: return BRKScoringFacadeErrorCode::networking;
    // Only a creation is refused for another customer, and scoring creates nothing.
    case BRKOrderServiceErrorCode::heldByAnotherCustomer:
    case BRKOrderServiceErrorCode::paidByAnotherCustomer:
    case BRKOrderServiceErrorCode::wrongResponse: return BRKScoringFacadeErrorCode::unexpectedResponse;
    case BRKOrderServiceErrorCode::noAuthorization: return BRKScoringFacadeErrorCode::noAuthorization;
    }
    std::unreachable();
}

} // namespace

BRKScoringFacade::BRKScoringFacade(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

void BRKScoringFacade::sendScoringForm(const QString& orderId, const ScoringForm& form,
                                       const std::optional<QString>& juicySessionId, ScoringCompletion completion)
{
    if (m_completion) {
        return;
    }
    if (!juicySessionId) {
        m_dependencies.loggingService->log(SDKEvents::juicyTokenNull("fill"),
                                           LogSite::named("sendScoringForm(orderId:_:_:_:)"));
    }
    m_orderId = orderId;
    m_completion = std::move(completion);
    m_dependencies.orderService->fill(orderId, BRKFillContact::fromForm(form),
                                      BRKJuicyScoreValues::current(juicySessionId), answerHandler(Step::fill));
}

void BRKScoringFacade::resumeOrder(const QString& orderId, ScoringCompletion completion)
{
    if (m_completion) {
        return;
    }
    m_orderId = orderId;
    m_completion = std::move(completion);
    resume();
}

OrderCompletion BRKScoringFacade::answerHandler(Step step)
{
    return ifAlive(m_lifetime, [this, step](const OrderResult& result) {
        if (result) {
            handleOrder(step, *result);
        } else {
            handleFailure(step, result.error());
        }
    });
}

void BRKScoringFacade::handleOrder(Step step, const OrderStatus& order)
{
    using Outcome = BRKScoringFacadeSuccess::Outcome;
    switch (order.orderStatusResponse.stage) {
    case BRKOrderStage::payment: return succeed({order, Outcome::success}, BRMAStage::payment);
    case BRKOrderStage::paid: return succeed({order, Outcome::paid}, BRMAStage::paid);
    case BRKOrderStage::rejected: return succeed({order, Outcome::rejected}, BRMAStage::rejected);
    case BRKOrderStage::canceled: return succeed({order, Outcome::canceled}, BRMAStage::canceled);
    case BRKOrderStage::filling: return handleFilling(step, order.orderStatusResponse.scoring);
    case BRKOrderStage::new_:
    case BRKOrderStage::paymentFail: return fail(BRKScoringFacadeErrorCode::unexpectedResponse, step);
    }
}

void BRKScoringFacade::handleFilling(Step step, const std::optional<BRKScoring>& scoring)
{
    if (step == Step::complete || !scoring) {
        fail(BRKScoringFacadeErrorCode::unexpectedResponse, step);
    } else if (scoring->status == BRKScoring::Status::pending) {
        scheduleResume();
    } else {
        m_dependencies.orderService->complete(m_orderId, BRKCompleteRequest::Stage::filling,
                                              answerHandler(Step::complete));
    }
}

void BRKScoringFacade::handleFailure(Step step, const BRKOrderServiceError& error)
{
    if (step == Step::resume && error.errorCode() == BRKOrderServiceErrorCode::networking) {
        scheduleResume();
    } else {
        fail(facadeErrorCode(error.errorCode()), step, error);
    }
}

void BRKScoringFacade::resume()
{
    m_dependencies.orderService->resume(m_orderId, answerHandler(Step::resume));
}

void BRKScoringFacade::scheduleResume()
{
    DispatchQueue::main().asyncAfter(resumeInterval, ifAlive(m_lifetime, [this] { resume(); }));
}

void BRKScoringFacade::succeed(const BRKScoringFacadeSuccess& success, BRMAStage stage)
{
    m_dependencies.analyticsService->scoringCompleted(m_dependencies.partnerId, stage);
    callOnce(m_completion, success);
}

void BRKScoringFacade::fail(BRKScoringFacadeErrorCode code, Step step, std::optional<Error> cause)
{
    const BRKScoringFacadeStageError stageError(step, std::move(cause));
    callOnce(m_completion, std::unexpected(BRKScoringFacadeError(code, stageError)));
}

} // namespace parvelo
