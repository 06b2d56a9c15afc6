/*
 * Declares a date rule whose interval cannot change after construction, and which a derived
 * validator can reuse by passing an interval to the constructor.
 */
#pragma once

#include "kits/smart-fields/validation/SmartFieldValidator.h"
#include "kits/smart-fields/validation/date/DateInterval.h"

#include <QDateTime>

namespace parvelo::fields {

class DateIntervalValidator : public SmartFieldValidator<QDateTime> {
public:
    explicit DateIntervalValidator(DateInterval allowedInterval);

    [[nodiscard]] ValidationResult validate(const QDateTime& date) const override;

private:
    DateInterval m_allowedInterval;
};

} // namespace parvelo::fields
