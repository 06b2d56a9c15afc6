/*
 * Hands the text and the stored pattern to `matchesWhole` at each validation; the constructor does
 * not check the pattern.
 */
#include "kits/smart-fields/validation/text/RegexValidator.h"

#include "platform/core/text/Regex.h"

#include <utility>

namespace parvelo::fields {

RegexValidator::RegexValidator(QString regexPattern)
    : m_regexPattern(std::move(regexPattern))
{
}

ValidationResult RegexValidator::validate(const QString& text) const
{
    return validIf(matchesWhole(text, m_regexPattern));
}

} // namespace parvelo::fields
