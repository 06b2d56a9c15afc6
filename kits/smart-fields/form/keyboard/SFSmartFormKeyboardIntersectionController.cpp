/*
 * Tells its listener how much of the target view the keyboard will cover, using only the frame the
 * keyboard will end at, with the animation details that let the listener move along.
 */
#include "kits/smart-fields/form/keyboard/SFSmartFormKeyboardIntersectionController.h"

#include "platform/core/Callback.h"
#include "platform/ui/text/Keyboard.h"

namespace parvelo::fields {

SFSmartFormKeyboardIntersectionController::SFSmartFormKeyboardIntersectionController(QWidget* targetView)
    : m_targetView(targetView)
{
}

void SFSmartFormKeyboardIntersectionController::keyboardFrameWillChange(const QRect&, const QRect& endFrame,
                                                                        const design::AnimationInfo& animationInfo)
{
    callIfSet(keyboardIntersectionDidChange, coveredHeight(endFrame), animationInfo);
}

int SFSmartFormKeyboardIntersectionController::coveredHeight(const QRect& keyboardFrame) const
{
    // A view that is gone or has no parent counts as uncovered.
    if (!m_targetView || !m_targetView->parentWidget()) {
        return 0;
    }
    // In a view 600 high, a keyboard whose top lies at 400 and which reaches past the bottom
    // covers 200; without overlap the result is 0.
    return ui::keyboardFrameIn(*m_targetView, keyboardFrame).intersected(m_targetView->rect()).height();
}

} // namespace parvelo::fields
