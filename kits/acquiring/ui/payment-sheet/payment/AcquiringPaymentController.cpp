#include "kits/acquiring/ui/payment-sheet/payment/AcquiringPaymentController.h"

#include "platform/core/dispatch/DispatchQueue.h"

#include <utility>

namespace parvelo::acquiring {

AcquiringPaymentController::AcquiringPaymentController(AcquiringPaymentStageConfiguration stageConfiguration,
                                                       std::shared_ptr<BrenmarPayController> brenmarPayController,
                                                       PayController payController,
                                                       std::shared_ptr<CardListDataProvider> cardListDataProvider)
    : m_stageConfiguration(std::move(stageConfiguration))
    , m_brenmarPayController(std::move(brenmarPayController))
    , m_payController(std::move(payController))
    , m_cardListDataProvider(std::move(cardListDataProvider))
{
}

void AcquiringPaymentController::checkBrenmarPayAvailability()
{
    const DispatchGroup group;
    loadBrenmarPayStatus(group);
    if (m_cardListDataProvider) {
        loadCards(group);
    }
    group.notify(DispatchQueue::main(), ifAlive(m_lifetime, [this] { reportReadiness(); }));
}

void AcquiringPaymentController::performInitRequest()
{
    if (const auto* finish = std::get_if<payment_stage::Finish>(&m_stageConfiguration.paymentStage)) {
        reportInit(finish->paymentId);
        return;
    }
    const auto report = [this](const Result<PaymentInitResponse>& response) {
        reportInit(mapValue(response, &PaymentInitResponse::paymentId));
    };
    const auto& init = std::get<payment_stage::Init>(m_stageConfiguration.paymentStage);
    m_payController.initPayment(init.paymentData, ifAlive(m_lifetime, report));
}

void AcquiringPaymentController::loadBrenmarPayStatus(const DispatchGroup& group)
{
    using StatusResult = Result<GetBrenmarPayStatusResponse::Status>;
    const auto report = ifAlive(m_lifetime, [this](const StatusResult& status) { reportBrenmarPayStatus(status); });
    group.enter();
    m_brenmarPayController->getBrenmarPayStatus([group, report](const StatusResult& status) {
        report(status);
        group.leave();
    });
}

void AcquiringPaymentController::loadCards(const DispatchGroup& group)
{
    const auto report = ifAlive(m_lifetime, [this] { reportCards(); });
    group.enter();
    m_cardListDataProvider->fetch({}, [group, report](const PaymentCards&, const std::optional<Error>&) {
        report();
        group.leave();
    });
}

void AcquiringPaymentController::reportBrenmarPayStatus(const Result<GetBrenmarPayStatusResponse::Status>& status) const
{
    const auto sheet = delegate.lock();
    if (const auto listener = brenmarPayDelegate.lock(); listener && !status) {
        listener->brenmarPayIsNotAvailable();
    }
    if (sheet) {
        sheet->brenmarPayStatusDidChange(status.value_or(GetBrenmarPayStatusResponse::Status::disallowed()));
    }
}

void AcquiringPaymentController::reportCards() const
{
    if (const auto sheet = delegate.lock()) {
        sheet->cardListDidLoad(m_cardListDataProvider->fetchStatus());
    }
}

void AcquiringPaymentController::reportReadiness() const
{
    if (const auto sheet = delegate.lock()) {
        sheet->paymentSheetDidBecomeReady();
    }
}

void AcquiringPaymentController::reportInit(const Result<std::int64_t>& paymentId) const
{
    if (const auto sheet = delegate.lock()) {
        sheet->initDidFinish(paymentId);
    }
}

} // namespace parvelo::acquiring
