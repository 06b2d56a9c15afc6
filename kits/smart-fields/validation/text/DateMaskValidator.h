#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"

#include <QString>

namespace parvelo::fields {

/// Requires a complete, existing date in a format such as "dd.MM.yyyy".
class DateMaskValidator : public SmartFieldValidator<QString> {
public:
    explicit DateMaskValidator(QString formatMask);

    [[nodiscard]] ValidationResult validate(const QString& text) const override;

private:
    QString m_formatMask;
};

} // namespace parvelo::fields
