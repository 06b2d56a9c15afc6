#pragma once

#include "platform/ui/drawing/Image.h"

#include <QString>

/// The product's own pictures, from `resources/ParveloSDKImages`.
namespace parvelo::SDKImages {

/// A name that the catalogue lacks is a packaging fault and stops the process.
[[nodiscard]] ui::Image image(const QString& name);

[[nodiscard]] ui::Image parveloLogo();
/// A card and a clock: a payment that waits for the bank, which is no error.
[[nodiscard]] ui::Image paymentWaiting();
[[nodiscard]] ui::Image infoBox();
/// The tick of the selected payment method (the asset is spelt so).
[[nodiscard]] ui::Image paymentCheckox();
/// A chevron pointing right.
[[nodiscard]] ui::Image disclosureIndicator();
/// The picture beside the order's items.
[[nodiscard]] ui::Image mainButtonContainer();

} // namespace parvelo::SDKImages
