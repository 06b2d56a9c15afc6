#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace parvelo::fields {

/// Requires an unsigned whole number within the limits, which are included.
class IntStringValidator : public SmartFieldValidator<QString> {
public:
    IntStringValidator(std::optional<std::uint64_t> minValue, std::optional<std::uint64_t> maxValue);

    [[nodiscard]] ValidationResult validate(const QString& text) const override;

private:
    std::optional<std::uint64_t> m_minValue;
    std::optional<std::uint64_t> m_maxValue;
};

} // namespace parvelo::fields
