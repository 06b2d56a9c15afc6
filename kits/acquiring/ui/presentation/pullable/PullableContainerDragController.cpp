#include "kits/acquiring/ui/presentation/pullable/PullableContainerDragController.h"

#include <algorithm>

namespace parvelo::acquiring {

namespace {

constexpr double closeVelocityThreshold = 1500;
constexpr double closeOffsetRatio = 0.25;
constexpr double maxResistanceOffset = 50;
constexpr double resistedShare = 0.5;

double resisted(double offset)
{
    return std::clamp(offset * resistedShare, -maxResistanceOffset, maxResistanceOffset);
}

} // namespace

PullableContainerDragController::PullableContainerDragController(PullableContainerDragControllerDelegate& delegate)
    : m_delegate(delegate)
{
}

void PullableContainerDragController::dragDidMove(double offset)
{
    m_delegate.layoutForDragHeight(qRound(heightForDragOffset(offset)), false);
}

void PullableContainerDragController::dragDidEnd(double offset, double velocity)
{
    const bool asksToClose = offset >= dragViewHeight * closeOffsetRatio || velocity > closeVelocityThreshold;
    if (asksToClose && m_delegate.shouldCloseOnDownDragging()) {
        m_delegate.closeByUserInteraction();
    } else {
        m_delegate.layoutForDragHeight(dragViewHeight, true);
    }
}

double PullableContainerDragController::heightForDragOffset(double offset) const
{
    if (offset < 0) {
        const double limit = m_delegate.maximumContentHeight() + insets.top() + insets.bottom();
        return std::min(limit, dragViewHeight - resisted(offset));
    }
    return dragViewHeight - (m_delegate.shouldCloseOnDownDragging() ? offset : resisted(offset));
}

} // namespace parvelo::acquiring
