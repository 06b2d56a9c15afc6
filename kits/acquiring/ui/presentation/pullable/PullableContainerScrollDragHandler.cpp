#include "kits/acquiring/ui/presentation/pullable/PullableContainerScrollDragHandler.h"

#include <utility>

namespace parvelo::acquiring {

PullableContainerScrollDragHandler::PullableContainerScrollDragHandler(PullableContainerDragController& dragController,
                                                                       ui::ScrollView& scrollView)
    : PullableContainerDragHandler(dragController, scrollView.panGestureRecognizer())
    , m_scrollView(scrollView)
{
    scrollView.setClaimsEveryDrag(true);
}

void PullableContainerScrollDragHandler::handlePan(const ui::PanGestureRecognizer& pan)
{
    switch (pan.state()) {
    case ui::GestureState::began: m_isMoving = isPulledAtTop(pan.velocity().y()); break;
    case ui::GestureState::changed: move(pan.translation().y(), pan.velocity().y()); break;
    // A pull cut short, as by a new content height, is decided like a release.
    case ui::GestureState::ended:
    case ui::GestureState::cancelled: end(pan.translation().y(), pan.velocity().y()); break;
    default: break;
    }
}

void PullableContainerScrollDragHandler::move(double translation, double velocity)
{
    if (!m_isMoving) {
        if (!isPulledAtTop(velocity)) {
            return;
        }
        m_translatingBeginOffset = translation;
    }
    const double offset = translation - m_translatingBeginOffset;
    m_isMoving = offset >= 0;
    holdAtTop();
    dragController().dragDidMove(m_isMoving ? offset : 0);
}

void PullableContainerScrollDragHandler::end(double translation, double velocity)
{
    const double offset = translation - std::exchange(m_translatingBeginOffset, 0);
    if (std::exchange(m_isMoving, false)) {
        holdAtTop();
        dragController().dragDidEnd(offset, velocity);
    }
}

bool PullableContainerScrollDragHandler::isPulledAtTop(double velocity) const
{
    return m_scrollView.contentOffset() <= m_scrollView.minimumContentOffset() && velocity > 0;
}

void PullableContainerScrollDragHandler::holdAtTop()
{
    m_scrollView.setContentOffset(m_scrollView.minimumContentOffset());
}

} // namespace parvelo::acquiring
