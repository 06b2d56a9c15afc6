#pragma once

#include "kits/design/card-field/BRMCardType.h"
#include "platform/ui/drawing/Image.h"

#include <QString>
#include <optional>

namespace parvelo::design {

/// An image of the card field's bundle.
[[nodiscard]] std::optional<ui::Image> cardImage(const QString& name);

/// The mark of a payment system; none while the type is not known.
[[nodiscard]] std::optional<ui::Image> paymentSystemImage(BRMCardType type);

} // namespace parvelo::design
