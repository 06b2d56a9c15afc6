#pragma once

#include "platform/ui/controls/Label.h"

namespace parvelo {

/// The large, bold heading at the top of a screen. It wraps.
[[nodiscard]] ui::Label* makeScreenTitle(const QString& text = {});

} // namespace parvelo
