#include "ParveloSDK/Workflows/Scoring/ScoringStandaloneCoordinator.h"

#include "ParveloSDK/Workflows/Scoring/ScoringStep.h"

#include <utility>

namespace parvelo {

ScoringStandaloneCoordinator::ScoringStandaloneCoordinator(OrderStatus orderStatus, std::shared_ptr<CommonDIContext> di)
    : m_orderStatus(std::move(orderStatus))
    , m_di(std::move(di))
{
}

std::shared_ptr<ui::ViewController> ScoringStandaloneCoordinator::viewController()
{
    return makeScoringStep(weak_from_this(), m_orderStatus, m_di, [this](const auto& result) { finish(result); });
}

} // namespace parvelo
