#pragma once

#include "platform/ui/controls/Label.h"

namespace parvelo::acquiring {

/// A centred text of any number of lines. Without a parent the caller owns it.
[[nodiscard]] ui::Label* makeCentredLabel(const QFont& font, const ui::Color& color, QWidget* parent = nullptr);

} // namespace parvelo::acquiring
