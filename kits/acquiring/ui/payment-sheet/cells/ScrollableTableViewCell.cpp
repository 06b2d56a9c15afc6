#include "kits/acquiring/ui/payment-sheet/cells/ScrollableTableViewCell.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

ScrollableTableViewCell::ScrollableTableViewCell(QWidget* parent)
    : View(parent)
    , m_contentCollectionView(new CardCarouselView(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(m_contentCollectionView);
}

} // namespace parvelo::acquiring
