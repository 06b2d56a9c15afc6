#pragma once

#include "kits/design/cells/ContainerCell.h"

namespace parvelo::design {

/// A collection item around one view, which alone shows selection and disabling.
template <ContainedView Content>
requires BRMDisableable<Content>
class BRMCollectionViewContainerCellBase : public ContainerCell<Content> {
public:
    using ContainerCell<Content>::ContainerCell;

    void setSelection(bool selected) { this->containedView()->setSelection(selected); }
    void setDisabled(bool disabled) { this->containedView()->setDisabled(disabled); }
};

} // namespace parvelo::design
