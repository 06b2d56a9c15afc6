/*
 * Reports `began` with the press itself, then checks on each move that the touch is still on the
 * view.
 */
#include "platform/ui/gestures/PressGestureRecognizer.h"

namespace parvelo::ui {

PressGestureRecognizer::PressGestureRecognizer(QWidget* view, Handler handler)
    : GestureRecognizer(view)
{
    cancelsTouchesInView = false;
    addHandler(std::move(handler));
}

void PressGestureRecognizer::touchBegan(const Touch&)
{
    setState(GestureState::began);
}

void PressGestureRecognizer::touchMoved(const Touch&)
{
    // location() reads the stored position, not the touch passed in, so that position must be
    // current before this hook runs.
    const bool isInside = view()->rect().contains(location(view()).toPoint());
    setState(isInside ? GestureState::changed : GestureState::cancelled);
}

void PressGestureRecognizer::touchEnded(const Touch&)
{
    setState(GestureState::ended);
}

bool PressGestureRecognizer::canPrevent(const GestureRecognizer&) const
{
    return false;
}

} // namespace parvelo::ui
