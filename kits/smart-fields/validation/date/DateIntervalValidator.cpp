/*
 * Keeps one interval from construction on and lets its inclusive `contains` decide, adding the
 * current `errorDescription` to a failure.
 */
#include "kits/smart-fields/validation/date/DateIntervalValidator.h"

#include <utility>

namespace parvelo::fields {

DateIntervalValidator::DateIntervalValidator(DateInterval allowedInterval)
    : m_allowedInterval(std::move(allowedInterval))
{
}

ValidationResult DateIntervalValidator::validate(const QDateTime& date) const
{
    return validIf(m_allowedInterval.contains(date));
}

} // namespace parvelo::fields
