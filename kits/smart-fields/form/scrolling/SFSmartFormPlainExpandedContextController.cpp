/*
 * Pins a view by moving the scroll offset to it and switching scrolling off, and undoes both on
 * leaving. The stored pair of offsets doubles as the state: it is set only while a view is pinned,
 * and without it restoreFixation() and leave() do nothing.
 */
#include "kits/smart-fields/form/scrolling/SFSmartFormPlainExpandedContextController.h"

#include <utility>

namespace parvelo::fields {

SFSmartFormPlainExpandedContextController::SFSmartFormPlainExpandedContextController(ui::ScrollView* scrollView)
    : m_scrollView(scrollView)
{
}

void SFSmartFormPlainExpandedContextController::fixate(const QWidget& view)
{
    if (!m_scrollView || !m_scrollView->contentView()->isAncestorOf(&view)) {
        return;
    }
    // A view 400 down the content, under a top inset of 20, is pinned at offset 380, which keeps
    // it clear of the inset.
    const int top = view.mapTo(m_scrollView->contentView(), QPoint()).y();
    m_contentOffsetYInfo = {.initial = m_scrollView->contentOffset(),
                            .fixated = top - m_scrollView->contentInset().top()};
    restoreFixation();
}

void SFSmartFormPlainExpandedContextController::restoreFixation()
{
    if (m_scrollView && m_contentOffsetYInfo) {
        const int offset = m_contentOffsetYInfo->fixated;
        // Comes before the offset is set, as the pinned offset may lie beyond what the content and
        // its insets allow.
        m_scrollView->setReachableOffset(offset);
        m_scrollView->setContentOffset(offset);
        m_scrollView->setScrollEnabled(false);
    }
}

void SFSmartFormPlainExpandedContextController::leave()
{
    if (!m_scrollView || !m_contentOffsetYInfo) {
        return;
    }
    // Taking the pair out ends the pinning, so a later restoreFixation() or second leave() has no
    // effect.
    const auto [initial, fixated] = *std::exchange(m_contentOffsetYInfo, std::nullopt);
    m_scrollView->setScrollEnabled(true);
    // Any other offset means that something has scrolled since, and going back would undo that.
    if (m_scrollView->contentOffset() == fixated) {
        m_scrollView->setContentOffset(initial);
    }
    m_scrollView->setReachableOffset(std::nullopt);
}

} // namespace parvelo::fields
