#pragma once

#include "platform/ui/drawing/Image.h"
#include "tds/customization/CustImageCustomization.h"

#include <QString>
#include <optional>

namespace parvelo::tds {

/// One of the screens' own pictures.
[[nodiscard]] ui::Image challengeImage(const QString& name);

/// The host's picture, an SVG or a PNG file named without its extension; none if its bundle has neither.
[[nodiscard]] std::optional<ui::Image> customImage(const CustImageCustomization& customization);

} // namespace parvelo::tds
