#pragma once

#include <QString>

namespace parvelo::fields {

/// A formatter that follows a mask, in which "_" is a digit, "#" a letter and "?" any character.
class IMaskFormatter {
public:
    virtual ~IMaskFormatter() = default;

    [[nodiscard]] virtual const QString& mask() const = 0;
};

} // namespace parvelo::fields
