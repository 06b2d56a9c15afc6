/*
 * Reads the text as an unsigned 64-bit number and then compares it with the optional limits.
 */
#include "kits/smart-fields/validation/text/IntStringValidator.h"

#include "platform/core/text/Digits.h"

namespace parvelo::fields {

namespace {

std::optional<std::uint64_t> parseUnsigned(const QString& text)
{
    // One leading sign is tolerated: "+7" gives 7 and "-0" gives 0, but "-5" is refused. An empty
    // text or a number beyond 64 bits leaves `fits` false.
    const bool isNegative = text.startsWith('-');
    const QString digits = isNegative || text.startsWith('+') ? text.mid(1) : text;
    bool fits = false;
    const std::uint64_t number = digits.toULongLong(&fits);
    if (!isAllDigits(digits) || !fits || (isNegative && number != 0)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

IntStringValidator::IntStringValidator(std::optional<std::uint64_t> minValue, std::optional<std::uint64_t> maxValue)
    : m_minValue(minValue)
    , m_maxValue(maxValue)
{
}

ValidationResult IntStringValidator::validate(const QString& text) const
{
    const auto number = parseUnsigned(text);
    // Without a maximum the number is compared with itself, which always holds.
    return validIf(number && *number >= m_minValue.value_or(0) && *number <= m_maxValue.value_or(*number));
}

} // namespace parvelo::fields
