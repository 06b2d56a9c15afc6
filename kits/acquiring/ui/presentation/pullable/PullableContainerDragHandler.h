#pragma once

#include "kits/acquiring/ui/presentation/pullable/PullableContainerDragController.h"
#include "platform/core/Lifetime.h"
#include "platform/ui/gestures/PanGestureRecognizer.h"
#include <QPointer>

namespace parvelo::acquiring {

/// Feeds one source of drags to a drag controller, which must outlive it.
class PullableContainerDragHandler {
public:
    virtual ~PullableContainerDragHandler() = default;

    /// Ends a gesture in flight.
    void cancelDragging();

protected:
    PullableContainerDragHandler(PullableContainerDragController& dragController, ui::PanGestureRecognizer& pan);

    [[nodiscard]] PullableContainerDragController& dragController() const { return m_dragController; }

    virtual void handlePan(const ui::PanGestureRecognizer& pan) = 0;

private:
    PullableContainerDragController& m_dragController;
    QPointer<ui::PanGestureRecognizer> m_pan;
    Lifetime m_lifetime;
};

} // namespace parvelo::acquiring
