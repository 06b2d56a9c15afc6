#pragma once

#include "kits/acquiring/ui/presentation/pullable/PullableContainerDragHandler.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace parvelo::acquiring {

/// Drags of the content that go on downwards after it has been scrolled to its top.
class PullableContainerScrollDragHandler final : public PullableContainerDragHandler {
public:
    PullableContainerScrollDragHandler(PullableContainerDragController& dragController, ui::ScrollView& scrollView);

private:
    void handlePan(const ui::PanGestureRecognizer& pan) override;
    void move(double translation, double velocity);
    void end(double translation, double velocity);
    [[nodiscard]] bool isPulledAtTop(double velocity) const;
    void holdAtTop();

    ui::ScrollView& m_scrollView;
    bool m_isMoving = false;
    /// The translation at which the sheet began to move.
    double m_translatingBeginOffset = 0;
};

} // namespace parvelo::acquiring
