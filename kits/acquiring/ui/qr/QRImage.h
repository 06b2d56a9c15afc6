#pragma once

#include "platform/ui/drawing/Image.h"

#include <QString>
#include <optional>

namespace parvelo::acquiring {

/// The QR code of a text, black on white with its quiet zone. None for a text that is empty, too long or not ASCII.
[[nodiscard]] std::optional<ui::Image> makeQRImage(const QString& text);

} // namespace parvelo::acquiring
