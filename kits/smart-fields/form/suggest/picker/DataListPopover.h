#pragma once

#include "kits/design/containers/BRMPopoverContainer.h"

#include <memory>

namespace parvelo::fields {

/// The sheet around a list of values. It opens `compactHeight` high and can be dragged to the full height.
[[nodiscard]] std::shared_ptr<design::BRMPopoverContainer> makeDataListPopover(std::shared_ptr<ui::ViewController> list,
                                                                               int compactHeight);

} // namespace parvelo::fields
