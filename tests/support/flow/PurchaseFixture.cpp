#include "tests/support/flow/PurchaseFixture.h"

#include "ParveloSDK/Parvelo.h"

namespace parvelo::test {

void PurchaseFixture::TearDown()
{
    coordinator.reset();
    FlowFixture::TearDown();
}

void PurchaseFixture::startPurchase()
{
    Parvelo::shared().configure(settings);
    coordinator = std::make_unique<ParveloPaymentCoordinator>(configuration, host.widget());
    coordinator->onFinish = [this](ParveloPaymentCoordinatorResult result) { results.push_back(result); };
    coordinator->onUnexpectedEvent = [this](ParveloUnexpectedEvent event) { unexpectedEvents.push_back(event); };
    coordinator->start();
    finishAnimations();
}

std::optional<ParveloPaymentCoordinatorResult> PurchaseFixture::waitForResult()
{
    if (!waitFor([this] { return results.size() > m_awaitedResults; }))
        return std::nullopt;
    finishAnimations();
    return results[m_awaitedResults++];
}

} // namespace parvelo::test
