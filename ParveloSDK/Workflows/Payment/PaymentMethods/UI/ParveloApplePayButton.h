#pragma once

#include "kits/design/buttons/BRMButton.h"

namespace parvelo {

/// The black, square main button that pays with the device's wallet.
class ParveloApplePayButton : public design::BRMButton {
public:
    explicit ParveloApplePayButton(QWidget* parent = nullptr);
};

} // namespace parvelo
