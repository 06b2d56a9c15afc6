#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"

#include <QString>

namespace parvelo::fields {

/// Requires the whole text to match a pattern. A broken pattern matches nothing.
class RegexValidator : public SmartFieldValidator<QString> {
public:
    explicit RegexValidator(QString regexPattern);

    [[nodiscard]] ValidationResult validate(const QString& text) const override;

private:
    QString m_regexPattern;
};

} // namespace parvelo::fields
