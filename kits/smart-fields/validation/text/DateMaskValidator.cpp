/*
 * Accepts a text when `parseDate` can read a date from it with the stored mask; the date itself is
 * discarded.
 */
#include "kits/smart-fields/validation/text/DateMaskValidator.h"

#include "platform/core/time/Dates.h"

#include <utility>

namespace parvelo::fields {

DateMaskValidator::DateMaskValidator(QString formatMask)
    : m_formatMask(std::move(formatMask))
{
}

ValidationResult DateMaskValidator::validate(const QString& text) const
{
    return validIf(parseDate(text, m_formatMask).has_value());
}

} // namespace parvelo::fields
