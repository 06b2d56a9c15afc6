#include "ParveloSDK/Workflows/DoubleAction/DoubleActionView.h"

#include "ParveloSDK/Workflows/DoubleAction/DoubleActionMetrics.h"

#include <algorithm>

namespace parvelo {

using namespace DoubleActionMetrics;

DoubleActionView::DoubleActionView(QWidget* parent)
    : View(parent)
    , m_contentView(new DoubleActionContentView(this))
    , m_primaryButton(new ParveloPrimaryActionView(this))
    , m_secondaryButton(new ParveloSecondaryActionView(this))
{
    m_primaryButton->button()->setObjectName("primaryAction");
    m_secondaryButton->button()->setObjectName("secondaryAction");
}

void DoubleActionView::layoutSubviews()
{
    const int primaryBottom = placeSecondaryButton();
    placeContentAbove(placePrimaryButton(primaryBottom));
}

int DoubleActionView::placeSecondaryButton()
{
    const int secondaryHeight = m_secondaryButton->sizeHint().height();
    const int top = height() - bottomMargin - secondaryHeight;
    m_secondaryButton->setGeometry(-secondaryOverhang, top, width() + 2 * secondaryOverhang, secondaryHeight);
    return top - primaryToSecondary;
}

int DoubleActionView::placePrimaryButton(int bottom)
{
    const int top = bottom - primaryHeight;
    m_primaryButton->setGeometry(sideMargin, top, width() - 2 * sideMargin, primaryHeight);
    return top;
}

void DoubleActionView::placeContentAbove(int limit)
{
    const int columnWidth = width() - 2 * sideMargin;
    const int room = limit - 2 * contentMargin;
    const int contentHeight = std::min(m_contentView->heightForWidth(columnWidth), room);
    m_contentView->setGeometry(sideMargin, contentMargin + (room - contentHeight) / 2, columnWidth, contentHeight);
}

} // namespace parvelo
