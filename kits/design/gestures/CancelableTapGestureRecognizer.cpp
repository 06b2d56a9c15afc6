#include "kits/design/gestures/CancelableTapGestureRecognizer.h"

#include <cmath>
#include <utility>

namespace parvelo::design {

namespace {

constexpr double allowedVerticalTravel = 10;

} // namespace

CancelableTapGestureRecognizer::CancelableTapGestureRecognizer(QWidget* view, Handler handler)
    : GestureRecognizer(view)
{
    cancelsTouchesInView = false;
    addHandler(std::move(handler));
}

void CancelableTapGestureRecognizer::touchBegan(const ui::Touch&)
{
    m_initialTouchPoint = location(view());
    setState(ui::GestureState::began);
}

void CancelableTapGestureRecognizer::touchMoved(const ui::Touch&)
{
    const double travel = std::abs(location(view()).y() - m_initialTouchPoint.y());
    setState(travel > allowedVerticalTravel ? ui::GestureState::cancelled : ui::GestureState::changed);
}

void CancelableTapGestureRecognizer::touchEnded(const ui::Touch&)
{
    setState(ui::GestureState::ended);
}

bool CancelableTapGestureRecognizer::canPrevent(const GestureRecognizer&) const
{
    return false;
}

} // namespace parvelo::design
