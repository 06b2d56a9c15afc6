/*
 * Places the sheet's parts from the bottom up: second action, primary action, information box,
 * then the content above them. Each step gives the next the edge to build on, and a hidden box or
 * second action is passed over. The height calculation adds up the same parts and gaps, so the two
 * must change together.
 */
#include "ParveloSDK/Workflows/ScoringRejected/ScoringRejectedView.h"

#include "ParveloSDK/Workflows/DoubleAction/DoubleActionMetrics.h"

namespace parvelo {

namespace {

constexpr int infoBoxSideMargin = 32;
constexpr int infoBoxToPrimary = 24;

} // namespace

ScoringRejectedView::ScoringRejectedView(QWidget* parent)
    : DoubleActionView(parent)
    , m_infoBox(new ScoringRejectedInfoBox(this))
{
    m_infoBox->setObjectName("rejectionInfoBox");
}

void ScoringRejectedView::layoutSubviews()
{
    const int primaryBottom =
        secondaryButton()->isHidden() ? height() - DoubleActionMetrics::bottomMargin : placeSecondaryButton();
    const int primaryTop = placePrimaryButton(primaryBottom);
    placeContentAbove(m_infoBox->isHidden() ? primaryTop : placeInfoBoxAbove(primaryTop));
    reportHeightChange();
}

int ScoringRejectedView::heightBelowContent(int width) const
{
    using namespace DoubleActionMetrics;
    int height = bottomMargin + primaryHeight;
    if (!secondaryButton()->isHidden()) {
        height += secondaryButton()->sizeHint().height() + primaryToSecondary;
    }
    if (!m_infoBox->isHidden()) {
        // The width must match the one in `placeInfoBoxAbove()`, because the note's height depends
        // on where it wraps.
        height += infoBoxToPrimary + m_infoBox->heightForWidth(width - 2 * infoBoxSideMargin);
    }
    return height;
}

int ScoringRejectedView::placeInfoBoxAbove(int primaryTop)
{
    // In a view 400 wide the box is 400 - 2 * 32 = 336 wide. With `primaryTop` at 600 and a height
    // of 80, its top is 600 - 24 - 80 = 496.
    const int boxWidth = width() - 2 * infoBoxSideMargin;
    const int boxHeight = m_infoBox->heightForWidth(boxWidth);
    m_infoBox->setGeometry(infoBoxSideMargin, primaryTop - infoBoxToPrimary - boxHeight, boxWidth, boxHeight);
    return m_infoBox->y();
}

} // namespace parvelo
