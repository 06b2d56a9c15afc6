#pragma once

#include <QMargins>

namespace parvelo::acquiring {

class PullableContainerDragControllerDelegate {
public:
    virtual ~PullableContainerDragControllerDelegate() = default;

    [[nodiscard]] virtual int maximumContentHeight() = 0;
    [[nodiscard]] virtual bool shouldCloseOnDownDragging() = 0;
    virtual void layoutForDragHeight(int height, bool animated) = 0;
    virtual void closeByUserInteraction() = 0;
};

/// Turns a vertical drag into the sheet's height, and its release into a close or a spring back. Offsets and
/// velocities are positive downwards.
class PullableContainerDragController {
public:
    explicit PullableContainerDragController(PullableContainerDragControllerDelegate& delegate);

    void dragDidMove(double offset);
    void dragDidEnd(double offset, double velocity);

    /// The sheet's room above and below the content.
    QMargins insets;
    /// The sheet's height at rest.
    int dragViewHeight = 0;

private:
    [[nodiscard]] double heightForDragOffset(double offset) const;

    PullableContainerDragControllerDelegate& m_delegate;
};

} // namespace parvelo::acquiring
