#include "kits/acquiring/ui/payment-sheet/cells/ScrollableTableViewCell.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

/// With the pages' own inset, this brings the card in line with the other rows.
constexpr int sideInset = 4;

} // namespace

ScrollableTableViewCell::ScrollableTableViewCell(QWidget* parent)
    : View(parent)
    , m_contentCollectionView(new CardCarouselView(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sideInset, 0, sideInset, 0);
    column->addWidget(m_contentCollectionView);
}

} // namespace parvelo::acquiring
