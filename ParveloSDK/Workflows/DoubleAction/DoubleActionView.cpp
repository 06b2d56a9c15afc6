#include "ParveloSDK/Workflows/DoubleAction/DoubleActionView.h"

#include "ParveloSDK/Workflows/DoubleAction/DoubleActionMetrics.h"

#include <algorithm>

namespace parvelo {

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
    using namespace DoubleActionMetrics;

    const int secondaryHeight = m_secondaryButton->sizeHint().height();
    const int secondaryTop = height() - bottomMargin - secondaryHeight;
    m_secondaryButton->setGeometry(-secondaryOverhang, secondaryTop, width() + 2 * secondaryOverhang, secondaryHeight);

    const int primaryTop = secondaryTop - primaryToSecondary - primaryHeight;
    const int columnWidth = width() - 2 * sideMargin;
    m_primaryButton->setGeometry(sideMargin, primaryTop, columnWidth, primaryHeight);

    const int room = primaryTop - 2 * contentMargin;
    const int contentHeight = std::min(m_contentView->heightForWidth(columnWidth), room);
    m_contentView->setGeometry(sideMargin, contentMargin + (room - contentHeight) / 2, columnWidth, contentHeight);
}

} // namespace parvelo
