#include "ParveloSDK/Services/Orders/BRKOrderService.h"

#include "ParveloSDK/Services/Errors/ServiceErrorCode.h"
#include "ParveloSDK/Telemetry/SDKEvents.h"
#include "platform/core/Lifetime.h"
#include "platform/core/dispatch/OnMainQueue.h"

#include <functional>
#include <utility>

namespace parvelo {

namespace {

/// What the log calls the creation of the order.
constexpr char createOperation[] = "create(_:)";
/// How the backend refuses to create an order that another customer's application holds.
constexpr int heldByAnotherCustomerStatus = 409;
/// The backend's code of such a refusal for an order that is paid; any other is one that is being paid.
constexpr char paidOrderCode[] = "ORDER_PAID";

} // namespace

BRKOrderService::BRKOrderService(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
{
}

void BRKOrderService::create(OrderCompletion completion)
{
    const auto send = ifAlive(weak_from_this(), [this, completion](const std::optional<QString>& sessionId) {
        sendCreate(sessionId, completion);
    });
    m_dependencies.juicyScoreService->getSessionId(onMainQueue(send));
}

void BRKOrderService::fill(const QString& orderId, const BRKFillContact& contact, const BRKJuicyScoreValues& juicyScore,
                           OrderCompletion completion)
{
    const auto request = BRKFillRequest::scoring(orderId, contact, juicyScore);
    m_dependencies.networkingService->fill(request, makeOrderStatus(std::move(completion)));
}

void BRKOrderService::fillPaymentSuccess(const BRKFillPaymentSuccessRequest& request, OrderCompletion completion)
{
    m_dependencies.networkingService->fill(BRKFillRequest::paymentSuccess(request),
                                           makeOrderStatus(std::move(completion)));
}

void BRKOrderService::fillPaymentFailure(const BRKFillPaymentFailureRequest& request, OrderCompletion completion)
{
    m_dependencies.networkingService->fill(BRKFillRequest::paymentFailure(request),
                                           makeOrderStatus(std::move(completion)));
}

void BRKOrderService::resume(const QString& orderId, OrderCompletion completion)
{
    m_dependencies.networkingService->resume(orderId, makeOrderStatus(std::move(completion)));
}

void BRKOrderService::complete(const QString& orderId, BRKCompleteRequest::Stage stage, OrderCompletion completion)
{
    m_dependencies.networkingService->complete({orderId, stage}, makeOrderStatus(std::move(completion)));
}

void BRKOrderService::sendCreate(const std::optional<QString>& sessionId, const OrderCompletion& completion)
{
    if (!sessionId) {
        m_dependencies.loggingService->log(SDKEvents::juicyTokenNull("create"), LogSite::named(createOperation));
    }
    const auto recorded = [this, completion](OrderResult result) {
        if (result) {
            recordCreation(result->orderStatusResponse);
        }
        completion(std::move(result));
    };
    m_dependencies.networkingService->create(BRKCreateRequest::make(*m_dependencies.globalConfig,
                                                                    BRKJuicyScoreValues::current(sessionId),
                                                                    m_dependencies.demoFlowService->demoFlow()),
                                             makeOrderStatus(recorded, true));
}

void BRKOrderService::recordCreation(const BRKOrderStatusResponse& order)
{
    // The id comes first, so that the entry below already carries it.
    m_dependencies.brkOrderIdHolder->setBrkOrderId(order.appId);
    m_dependencies.loggingService->log(SDKEvents::bidCreated(order.stage), LogSite::named(createOperation));
}

IBRKNetworkingService::OrderCompletion BRKOrderService::makeOrderStatus(OrderCompletion completion, bool isCreation)
{
    return ifAlive(weak_from_this(), [this, isCreation, completion = std::move(completion)](const auto& answer) {
        if (answer) {
            notePaidOrder(answer->response);
            completion(OrderStatus(answer->auth.phoneNumber, answer->response));
        } else {
            completion(std::unexpected(mapError(answer.error(), isCreation)));
        }
    });
}

void BRKOrderService::notePaidOrder(const BRKOrderStatusResponse& order) const
{
    if (order.stage == BRKOrderStage::paid && m_dependencies.paymentRecords) {
        const ParveloPaymentConfiguration& configuration = *m_dependencies.globalConfig;
        m_dependencies.paymentRecords->notePaid(paymentRecordOrderKey(configuration),
                                                paymentRecordCustomer(configuration, order));
    }
}

BRKOrderServiceError BRKOrderService::mapError(const BRKResponseError& error, bool isCreation)
{
    if (const auto body = error.brkErrorBody(); body && body->errorDetailCode) {
        m_dependencies.globalEventBus->publish(*body->errorDetailCode);
    }
    if (isCreation && error.statusCode() == heldByAnotherCustomerStatus) {
        const auto body = error.brkErrorBody();
        const bool isPaid = body && body->code == QString::fromLatin1(paidOrderCode);
        return BRKOrderServiceError(isPaid ? BRKOrderServiceErrorCode::paidByAnotherCustomer
                                           : BRKOrderServiceErrorCode::heldByAnotherCustomer,
                                    error);
    }
    return BRKOrderServiceError(serviceErrorCode<BRKOrderServiceErrorCode>(error), error);
}

} // namespace parvelo
