/*
 * Recognises a tap only at the release, provided the touch never strayed too far from where it
 * began.
 */
#include "platform/ui/gestures/TapGestureRecognizer.h"

#include "platform/core/Callback.h"

#include <QLineF>

namespace parvelo::ui {

namespace {

constexpr double allowedMovement = 10;

} // namespace

TapGestureRecognizer::TapGestureRecognizer(QWidget* view, std::function<void()> onTap)
    : GestureRecognizer(view)
{
    // No state check is needed: this class enters only `ended` and `failed`, and `failed` calls no
    // handler.
    addHandler([onTap = std::move(onTap)](GestureRecognizer&) { callIfSet(onTap); });
}

void TapGestureRecognizer::touchBegan(const Touch& touch)
{
    m_origin = touch.globalPosition;
}

void TapGestureRecognizer::touchMoved(const Touch& touch)
{
    if (QLineF(m_origin, touch.globalPosition).length() > allowedMovement)
        setState(GestureState::failed);
}

void TapGestureRecognizer::touchEnded(const Touch& touch)
{
    setState(isTakenByDescendant(touch) ? GestureState::failed : GestureState::ended);
}

} // namespace parvelo::ui
