#include "kits/design/layout/Column.h"

namespace parvelo::design {

QVBoxLayout* makeColumn(QWidget* owner, const QMargins& margins)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(margins);
    column->setSpacing(0);
    return column;
}

} // namespace parvelo::design
