/*
 * Watches its own move and resize events and reports a changed frame to the owner.
 */
#include "kits/acquiring/ui/controls/SkeletonView.h"

#include "platform/core/Callback.h"
#include <QEvent>
#include <utility>

namespace parvelo::acquiring {

void SkeletonView::apply(const Model& model)
{
    setBackgroundColor(model.color);
    setCornerRadius(model.cornerRadius);
}

bool SkeletonView::event(QEvent* event)
{
    const bool isHandled = View::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        // The first frame is only recorded. The new one is stored before the callback, so a
        // callback that moves the view again compares with the right frame.
        const std::optional<QRect> previous = std::exchange(m_previousFrame, geometry());
        if (previous && previous != m_previousFrame) {
            callIfSet(onFrameDidUpdate, *this);
        }
    }
    return isHandled;
}

} // namespace parvelo::acquiring
