/*
 * Lays two views over each other at the top left and blends them by one share, which sets both
 * opacities and the container's height. The setter changes only the opacities; a new height is
 * requested in the layout pass, when the blended height differs from the actual one.
 */
#include "kits/smart-fields/form/combined/SFCombinedFieldSwappableContainerView.h"

#include "platform/ui/animation/Animation.h"

namespace parvelo::fields {

SFCombinedFieldSwappableContainerView::SFCombinedFieldSwappableContainerView(ui::View& firstView, QWidget* parent)
    : View(parent)
    , m_firstView(firstView)
{
    firstView.setParent(this);
}

void SFCombinedFieldSwappableContainerView::setSecondView(ui::View* view)
{
    m_secondView = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    // Gives a view that is swapped in mid-fade the current opacity instead of its own.
    setSecondViewShare(m_secondViewShare);
    layoutSubviews();
}

void SFCombinedFieldSwappableContainerView::setSecondViewShare(double share)
{
    m_secondViewShare = share;
    m_firstView.setAlpha(1 - share);
    if (m_secondView) {
        m_secondView->setAlpha(share);
    }
}

int SFCombinedFieldSwappableContainerView::heightForWidth(int width) const
{
    const int secondHeight = m_secondView ? m_secondView->heightForWidth(width) : 0;
    return qRound(ui::interpolate(m_firstView.heightForWidth(width), secondHeight, m_secondViewShare));
}

void SFCombinedFieldSwappableContainerView::layoutSubviews()
{
    m_firstView.resize(width(), m_firstView.heightForWidth(width()));
    if (m_secondView) {
        m_secondView->setGeometry(0, 0, width(), m_secondView->heightForWidth(width()));
    }
    // Asking only on a difference lets layout come to rest.
    if (heightForWidth(width()) != height()) {
        updateGeometry();
    }
}

} // namespace parvelo::fields
