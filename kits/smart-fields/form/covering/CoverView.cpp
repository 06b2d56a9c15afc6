#include "kits/smart-fields/form/covering/CoverView.h"

#include "kits/smart-fields/form/contract/FormTiming.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/ui/animation/Animation.h"

#include <utility>

namespace parvelo::fields {

CoverView::CoverView(QWidget& parent, const QWidget& initiator, const ui::Color& color, std::function<void()> handler)
    : View(&parent)
    , m_initiator(&initiator)
    , m_handler(std::move(handler))
    , m_parentWatcher(&parent, [this] { setGeometry(parentWidget()->rect()); })
{
    setBackgroundColor(color);
    setUserInteractionEnabled(m_handler != nullptr);
    setGeometry(parent.rect());
}

void CoverView::appear(bool animated)
{
    if (animated) {
        setAlpha(0);
        ui::animateAlpha(this, 1, {formTransitionDuration});
    }
    show();
}

void CoverView::disappear(bool animated)
{
    m_initiator = nullptr;
    setUserInteractionEnabled(false);
    if (animated) {
        ui::animateAlpha(this, 0, {formTransitionDuration}, [this](bool) { disappear(false); });
    } else {
        hide();
        deleteLater();
    }
}

void CoverView::mousePressEvent(QMouseEvent*)
{
    if (m_handler) {
        DispatchQueue::main().async(m_handler);
    }
}

} // namespace parvelo::fields
