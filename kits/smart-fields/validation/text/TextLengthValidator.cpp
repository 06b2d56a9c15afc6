/*
 * Counts graphemes rather than UTF-16 units, so a letter with a combining accent has length 1;
 * without a maximum the length is compared with itself and passes.
 */
#include "kits/smart-fields/validation/text/TextLengthValidator.h"

#include "platform/core/text/Graphemes.h"

namespace parvelo::fields {

TextLengthValidator::TextLengthValidator(std::uint64_t minLength, std::optional<std::uint64_t> maxLength)
    : m_minLength(minLength)
    , m_maxLength(maxLength)
{
}

ValidationResult TextLengthValidator::validate(const QString& text) const
{
    const auto length = static_cast<std::uint64_t>(graphemeCount(text));
    return validIf(length >= m_minLength && length <= m_maxLength.value_or(length));
}

} // namespace parvelo::fields
