#pragma once

#include "kits/smart-fields/formatting/TextFormattingResult.h"

#include <QString>

namespace parvelo::fields {

/// Formats the whole text of a field.
class ITextFormatter {
public:
    virtual ~ITextFormatter() = default;

    [[nodiscard]] virtual TextFormattingResult format(const QString& text) = 0;
};

} // namespace parvelo::fields
