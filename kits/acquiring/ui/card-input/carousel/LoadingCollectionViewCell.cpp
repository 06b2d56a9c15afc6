#include "kits/acquiring/ui/card-input/carousel/LoadingCollectionViewCell.h"

namespace parvelo::acquiring {

LoadingCollectionViewCell::LoadingCollectionViewCell(QWidget* parent)
    : CardShapedCell(parent)
{
    row().addWidget(m_activityIndicator, 1, Qt::AlignCenter);
}

} // namespace parvelo::acquiring
