/*
 * Listens for changes of the keyboard's frame and animates a layout's bottom margin in step with
 * them. The observer starts switched off, so nothing moves before `setActivated(true)`.
 */
#include "kits/design/keyboard/BottomConstraintKeyboardAdjuster.h"

#include "platform/ui/animation/Animation.h"

#include <algorithm>

namespace parvelo::design {

BottomConstraintKeyboardAdjuster::BottomConstraintKeyboardAdjuster()
{
    m_keyboardObserver.isEnabled = false;
    m_keyboardObserver.on({KeyboardEvent::willChangeFrame},
                          [this](KeyboardEvent, const KeyboardAnimationInfo& info) { adjust(info); });
}

void BottomConstraintKeyboardAdjuster::adjust(const KeyboardAnimationInfo& info)
{
    // Both are `QPointer`s, which turn null when their object is destroyed.
    if (!targetView || !targetConstraint) {
        return;
    }
    // In a view 800 high, a keyboard whose top is at 500 overlaps by 300. A keyboard below the
    // view gives a negative number, which becomes a margin of 0 further down.
    const int overlap = targetView->height() - ui::keyboardFrameIn(*targetView, info.endFrame).top();
    QLayout* layout = targetConstraint;
    const auto setBottomMargin = [layout](double bottom) {
        QMargins margins = layout->contentsMargins();
        margins.setBottom(qRound(bottom));
        layout->setContentsMargins(margins);
    };
    ui::animateValue(layout, QStringLiteral("keyboardOverlap"), layout->contentsMargins().bottom(),
                     std::max(overlap, 0), info.animationInfo().timing(), setBottomMargin);
}

} // namespace parvelo::design
