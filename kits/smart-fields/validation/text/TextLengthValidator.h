#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace parvelo::fields {

/// Limits the number of characters as a reader counts them.
class TextLengthValidator : public SmartFieldValidator<QString> {
public:
    TextLengthValidator(std::uint64_t minLength, std::optional<std::uint64_t> maxLength);

    [[nodiscard]] ValidationResult validate(const QString& text) const override;

private:
    std::uint64_t m_minLength;
    std::optional<std::uint64_t> m_maxLength;
};

} // namespace parvelo::fields
