#pragma once

#include "kits/design/card-field/BRMCardFieldConfig.h"
#include "platform/ui/controls/View.h"

#include <functional>

namespace parvelo::design {

/// The bar with the done button that accompanies a card field's inputs.
class CardFieldToolbar : public ui::View {
public:
    CardFieldToolbar(const BRMCardFieldConfig& config, std::function<void()> onDone);
};

} // namespace parvelo::design
