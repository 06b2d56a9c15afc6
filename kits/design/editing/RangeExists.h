#pragma once

#include "platform/ui/drawing/TextRange.h"

#include <QString>

namespace parvelo::design {

/// Whether the range lies wholly inside the text.
[[nodiscard]] inline bool rangeExists(const QString& text, ui::TextRange range)
{
    return range.location >= 0 && range.length >= 0 && range.end() <= text.size();
}

} // namespace parvelo::design
