#include "kits/acquiring/ui/card-input/carousel/CardListStatusCollectionViewCell.h"

#include "platform/core/Callback.h"

namespace parvelo::acquiring {

CardListStatusCollectionViewCell::CardListStatusCollectionViewCell(QWidget* parent)
    : CardShapedCell(parent)
{
    row().addWidget(m_labelStatus, 1);
    row().addWidget(m_buttonAction);
    m_buttonAction->onTap = [this] { callIfSet(onButtonActionTouchUpInside); };
}

void CardListStatusCollectionViewCell::prepareForReuse()
{
    m_labelStatus->setText({});
    m_buttonAction->setTitle({});
}

} // namespace parvelo::acquiring
