/*
 * Applies the changes at once, then shifts the content by the distance that the offset moved and
 * animates that shift back to 0. The eye sees a glide, while the offset already has its final
 * value.
 */
#include "kits/smart-fields/form/scrolling/SFSmartFormScrollingAnimationController.h"

namespace parvelo::fields {

SFSmartFormScrollingAnimationController::SFSmartFormScrollingAnimationController(ui::ScrollView* scrollView)
    : m_scrollView(scrollView)
{
}

void SFSmartFormScrollingAnimationController::animate(const ui::Timing& timing, const std::function<void()>& changes)
{
    const int offsetBefore = m_scrollView ? m_scrollView->contentOffset() : 0;
    changes();
    // The pointer is checked again, as it turns null if the changes destroy the scroll view. With
    // the offset unchanged, a glide still under way is left to finish.
    if (!m_scrollView || m_scrollView->contentOffset() == offsetBefore) {
        return;
    }
    ui::View* content = m_scrollView->contentView();
    const auto lagBehind = [content](double distance) { content->setTransform({.translation = {0, distance}}); };
    // The rest of an earlier glide is added to keep the picture from jumping: moving from offset
    // 100 to 180 with 15 still to go starts the new glide at 95.
    const double lag = content->transform().translation.y() + m_scrollView->contentOffset() - offsetBefore;
    lagBehind(lag);
    ui::animateValue(content, QStringLiteral("scrollLag"), lag, 0, timing, lagBehind);
}

} // namespace parvelo::fields
