#include "kits/acquiring/ui/payment-sheet/cells/ContainerTableViewCell.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

ContainerTableViewCell::ContainerTableViewCell(QWidget* content, const QMargins& insets, QWidget* parent)
    : View(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(insets);
    column->addWidget(content);
}

} // namespace parvelo::acquiring
