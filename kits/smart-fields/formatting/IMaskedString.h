#pragma once

#include <QString>

namespace parvelo::fields {

class IMaskedString {
public:
    virtual ~IMaskedString() = default;

    /// The text laid over the formatter's mask.
    [[nodiscard]] virtual QString maskedString(const QString& text) const = 0;
};

} // namespace parvelo::fields
