#pragma once

#include "kits/acquiring/ui/presentation/pullable/PullableContainerDragHandler.h"

namespace parvelo::acquiring {

/// Drags of the sheet itself.
class PullableContainerPanGestureDragHandler final : public PullableContainerDragHandler {
public:
    PullableContainerPanGestureDragHandler(PullableContainerDragController& dragController, QWidget* dragView);

private:
    void handlePan(const ui::PanGestureRecognizer& pan) override;
};

} // namespace parvelo::acquiring
