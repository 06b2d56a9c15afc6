#include "kits/acquiring/ui/presentation/pullable/PullableContainerDragHandler.h"

namespace parvelo::acquiring {

PullableContainerDragHandler::PullableContainerDragHandler(PullableContainerDragController& dragController,
                                                           ui::PanGestureRecognizer& pan)
    : m_dragController(dragController)
    , m_pan(&pan)
{
    pan.addHandler(ifAlive(m_lifetime, [this](ui::GestureRecognizer&) { handlePan(*m_pan); }));
}

void PullableContainerDragHandler::cancelDragging()
{
    if (m_pan && m_pan->isEnabled()) {
        m_pan->setEnabled(false);
        m_pan->setEnabled(true);
    }
}

} // namespace parvelo::acquiring
