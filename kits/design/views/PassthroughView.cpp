/*
 * Offers each event to the forwarder first and handles only what it declines.
 */
#include "kits/design/views/PassthroughView.h"

namespace parvelo::design {

PassthroughView::PassthroughView(QWidget* parent)
    : View(parent)
    , m_forwarder(*this, [this](QPoint point) {
        const QWidget* hit = childAt(point);
        // Another pass-through view counts as empty area too, so stacked ones do not block each
        // other.
        return !hit || dynamic_cast<const PassthroughView*>(hit);
    })
{
}

bool PassthroughView::event(QEvent* event)
{
    return m_forwarder.forward(*event) || View::event(event);
}

} // namespace parvelo::design
