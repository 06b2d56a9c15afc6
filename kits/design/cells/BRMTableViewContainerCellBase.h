#pragma once

#include "kits/design/cells/ContainerCell.h"

#include <QMargins>

namespace parvelo::design {

/// A table row around one view. It has no selected look of its own.
template <ContainedView Content>
class BRMTableViewContainerCellBase : public ContainerCell<Content> {
public:
    using ContainerCell<Content>::ContainerCell;

    [[nodiscard]] QMargins insets() const { return this->contentsMargins(); }
    void setInsets(const QMargins& insets) { this->setContentsMargins(insets); }

    void setSelected(bool selected) { this->containedView()->setSelection(selected); }
};

} // namespace parvelo::design
