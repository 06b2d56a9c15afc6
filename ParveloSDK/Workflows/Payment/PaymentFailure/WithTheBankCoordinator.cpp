#include "ParveloSDK/Workflows/Payment/PaymentFailure/WithTheBankCoordinator.h"

#include "ParveloSDK/Container/CommonDIContext.h"
#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Theme/SDKImages.h"
#include "ParveloSDK/Workflows/DoubleAction/DoubleActionSheet.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace parvelo {

WithTheBankCoordinator::WithTheBankCoordinator(std::shared_ptr<CommonDIContext> di, QString paymentId,
                                               std::optional<Seconds> timeLeft)
    : m_di(std::move(di))
    , m_paymentId(std::move(paymentId))
    , m_timeLeft(timeLeft)
{
}

std::shared_ptr<ui::ViewController> WithTheBankCoordinator::viewController()
{
    // Past the life noted for it, the challenge is the acquirer's to end: no time is named then.
    const auto minutes = [](Seconds left) {
        return std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::minutes>(left).count());
    };
    const DoubleActionSheet sheet{
        .image = SDKImages::paymentWaiting(),
        .title = L10n::withTheBankTitle(),
        .text = m_timeLeft ? L10n::withTheBankText(minutes(*m_timeLeft)) : L10n::withTheBankUntilItAnswersText(),
        .primary = {L10n::returnToPartner(), [this] { finish(std::nullopt); }},
        .onClose = [this] { finish(std::nullopt); },
    };
    return makeSheet(*m_di, weak_from_this(), sheet);
}

} // namespace parvelo
