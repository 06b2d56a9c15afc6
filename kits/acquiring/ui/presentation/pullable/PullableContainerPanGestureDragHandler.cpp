#include "kits/acquiring/ui/presentation/pullable/PullableContainerPanGestureDragHandler.h"

namespace parvelo::acquiring {

PullableContainerPanGestureDragHandler::PullableContainerPanGestureDragHandler(
    PullableContainerDragController& dragController, QWidget* dragView)
    : PullableContainerDragHandler(dragController,
                                   *new ui::PanGestureRecognizer(dragView, [](ui::PanGestureRecognizer&) {}))
{
}

void PullableContainerPanGestureDragHandler::handlePan(const ui::PanGestureRecognizer& pan)
{
    switch (pan.state()) {
    case ui::GestureState::changed: dragController().dragDidMove(pan.translation().y()); break;
    case ui::GestureState::ended: dragController().dragDidEnd(pan.translation().y(), pan.velocity().y()); break;
    case ui::GestureState::cancelled: dragController().dragDidEnd(0, 0); break;
    default: break;
    }
}

} // namespace parvelo::acquiring
