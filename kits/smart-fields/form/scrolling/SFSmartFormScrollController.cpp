/*
 * Keeps two shares of the scroll view's bottom inset: one for the keyboard, one for the part of
 * the focused area below the content. Each update applies just the difference between a share's
 * old and new value, so the screen's own part can be worked out by subtracting both shares.
 */
#include "kits/smart-fields/form/scrolling/SFSmartFormScrollController.h"

#include <algorithm>
#include <utility>

namespace parvelo::fields {

SFSmartFormScrollController::SFSmartFormScrollController(ui::ScrollView* scrollView)
    : m_scrollView(scrollView)
{
}

void SFSmartFormScrollController::updateUserInputBottomInset(int height)
{
    if (!m_scrollView) {
        return;
    }
    const int contribution = m_userInputBottomInset + m_userInputAdditionalBottomInset;
    const int baseInset = m_scrollView->contentInset().bottom() - contribution;
    if (height == 0) {
        m_userInputBottomInset = 0;
        m_userInputAdditionalBottomInset = 0;
        growBottomInset(-contribution);
    } else if (height > baseInset) {
        // With a screen inset of 34, a height of 300 gives a share of 266. A later height of 350
        // gives 316 and adds only 50 to the inset.
        const int wanted = height - baseInset;
        growBottomInset(wanted - std::exchange(m_userInputBottomInset, wanted));
    }
}

void SFSmartFormScrollController::scrollToVisible(const QWidget& view, const QMargins& insets)
{
    if (!m_scrollView || !m_scrollView->contentView()->isAncestorOf(&view)) {
        return;
    }
    const QRect area(view.mapTo(m_scrollView->contentView(), QPoint()), view.size().grownBy(insets));
    // An area from 560 to 640 in content 600 high overflows by 40. If the next one ends inside the
    // content, the overflow is 0 and those 40 are taken back. Top plus height is used because
    // QRect::bottom() is one less.
    const int overflow = std::max(0, area.top() + area.height() - m_scrollView->contentSize().height());
    // The inset comes first, as the scroll view does not go past it.
    growBottomInset(overflow - std::exchange(m_userInputAdditionalBottomInset, overflow));
    m_scrollView->scrollRectToVisible(area);
}

void SFSmartFormScrollController::growBottomInset(int delta)
{
    if (delta != 0) {
        QMargins inset = m_scrollView->contentInset();
        inset.setBottom(inset.bottom() + delta);
        m_scrollView->setContentInset(inset);
    }
}

} // namespace parvelo::fields
